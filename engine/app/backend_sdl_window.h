#pragma once

#include "engine/app/Backends.h"

#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

// A resizable desktop window with an accelerated SDL renderer; mouse, keyboard and touch events.
class SdlWindowPlatform final : public PlatformBackend {
public:
    // Throws std::runtime_error with SDL's reason when no window can be opened.
    SdlWindowPlatform(const std::string& title, int width, int height);
    ~SdlWindowPlatform() override;
    SdlWindowPlatform(const SdlWindowPlatform&) = delete;
    SdlWindowPlatform& operator=(const SdlWindowPlatform&) = delete;

    void PollEvents(std::vector<InputEvent>& out) override;
    float NextFrameSeconds(float measuredSeconds, float) override { return measuredSeconds; }
    Vec2 screenSize() const override;
    bool paced() const override { return true; }

    SDL_Window* window() const { return window_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// Clears the window to one colour each frame: what a window shows before any drawing exists.
class SdlClearRenderer final : public RenderBackend {
public:
    explicit SdlClearRenderer(SdlWindowPlatform& window) : window_(window) {}
    void Render(Scene& scene, Vec2 screenSize) override;

private:
    SdlWindowPlatform& window_;
};

} // namespace engine
