#pragma once

#include <memory>
#include <vector>

namespace engine {

// Keeps the screen from dimming while the game wants it lit. The wish stays until it is taken
// back: a browser that drops the lock while the page is hidden takes it again on return.
class ScreenWakeLock {
public:
    virtual ~ScreenWakeLock() = default;
    virtual void SetWanted(bool wanted) = 0;

    static ScreenWakeLock& Current();
    // Replaces the process's wake lock; returns the one it replaced.
    static std::unique_ptr<ScreenWakeLock> Install(std::unique_ptr<ScreenWakeLock> lock);
};

// Desktop and headless: the screen is left alone, every change of the wish is kept for tests.
class RecordingWakeLock final : public ScreenWakeLock {
public:
    void SetWanted(bool wanted) override { changes.push_back(wanted); }
    bool wanted() const { return !changes.empty() && changes.back(); }

    std::vector<bool> changes;
};

} // namespace engine
