#pragma once

#include "engine/app/Backends.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct _SDL_GameController;

namespace engine {

// A resizable desktop window with an accelerated SDL renderer; mouse, keyboard, touch and
// gamepad events. Gamepads may come and go while the game runs; their buttons arrive as keys.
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
    void OpenGamepad(int deviceIndex);
    void CloseGamepad(int32_t instanceId, std::vector<InputEvent>& out);
    void TranslateGamepadAxis(int axis, int16_t value, std::vector<InputEvent>& out);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::map<int32_t, _SDL_GameController*> gamepads_;
    std::array<Vec2, 2> sticks_{};
    std::array<bool, 2> triggersHeld_{};
};

} // namespace engine
