#pragma once

#include <memory>
#include <string>

namespace engine {

// What the operating system does for the app outside its window: open links, take text onto the
// clipboard. The quiet shell is there until a backend is installed, so that headless runs and
// tests never start a browser.
class SystemShell {
public:
    virtual ~SystemShell() = default;
    // False when the system could not open the link.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual bool SetClipboardText(const std::string& text) = 0;

    static SystemShell& Current();
    // Replaces the process's shell; returns the one it replaced.
    static std::unique_ptr<SystemShell> Install(std::unique_ptr<SystemShell> shell);
};

// Does nothing but log what it was asked to do.
class QuietShell final : public SystemShell {
public:
    bool OpenUrl(const std::string& url) override;
    bool SetClipboardText(const std::string& text) override;
};

} // namespace engine
