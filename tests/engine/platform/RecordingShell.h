#pragma once

#include "engine/platform/SystemShell.h"

#include <string>
#include <vector>

namespace engine::testing {

// Installed for the life of a test: remembers the links and clipboard texts it was given.
class RecordingShell final : public SystemShell {
public:
    struct Record {
        std::vector<std::string> urls;
        std::vector<std::string> clipboard;
        // False: a system with no program for links, which opens none.
        bool opensLinks = true;
    };

    static Record& Install() {
        auto shell = std::make_unique<RecordingShell>();
        Record& record = shell->record_;
        SystemShell::Install(std::move(shell));
        return record;
    }

    bool OpenUrl(const std::string& url) override {
        record_.urls.push_back(url);
        return record_.opensLinks;
    }
    bool SetClipboardText(const std::string& text) override {
        record_.clipboard.push_back(text);
        return true;
    }

private:
    Record record_;
};

} // namespace engine::testing
