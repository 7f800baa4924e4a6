/*
 * Pushes key-down events into SDL's queue and polls them back through the window platform, to
 * check which game key each scancode becomes.
 */
#include "engine/app/backend_sdl_window.h"
#include "engine/input/InputEvent.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// SDL's keys as the game sees them, through a window of SDL's video driver without a screen.
class SdlWindowKeys : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads this when its video starts, so it must be set before the window is made.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        try {
            window_ = std::make_unique<SdlWindowPlatform>("keys", 64, 64);
        } catch (const std::runtime_error& e) {
            // A skip in SetUp keeps the test body from running, so Press never meets a null
            // window_.
            GTEST_SKIP() << e.what();
        }
    }

    std::vector<InputEvent> Press(SDL_Scancode code) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.scancode = code;
        SDL_PushEvent(&event);
        std::vector<InputEvent> out;
        window_->PollEvents(out);
        // The queue may also hold events of the window itself.
        std::erase_if(out, [](const InputEvent& e) { return e.type != InputEvent::Type::KeyDown; });
        return out;
    }

    std::unique_ptr<SdlWindowPlatform> window_;
};

TEST_F(SdlWindowKeys, APhonesBackButtonIsEscape) {
    for (SDL_Scancode code : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
        const std::vector<InputEvent> keys = Press(code);
        ASSERT_EQ(keys.size(), 1u) << code;
        EXPECT_EQ(keys[0].key, Key::Escape) << code;
    }
}

} // namespace
} // namespace engine
