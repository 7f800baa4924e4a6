#pragma once

#include <memory>

namespace engine {

// Asks the system for the whole screen, held sideways. A browser grants it only right after a
// touch, and the player may leave it at any time: neither is an error.
class FullscreenRequest {
public:
    virtual ~FullscreenRequest() = default;
    // False where the page cannot ask (a phone's browser without the feature, a desktop window).
    virtual bool available() const = 0;
    virtual void Request() = 0;

    static FullscreenRequest& Current();
    // Replaces the process's fullscreen request; returns the one it replaced.
    static std::unique_ptr<FullscreenRequest> Install(std::unique_ptr<FullscreenRequest> request);
};

// Desktop and headless: the window stays as it is; requests are counted for tests.
class RecordingFullscreenRequest final : public FullscreenRequest {
public:
    explicit RecordingFullscreenRequest(bool available = false) : available_(available) {}
    bool available() const override { return available_; }
    void Request() override { ++requests; }

    int requests = 0;

private:
    bool available_;
};

} // namespace engine
