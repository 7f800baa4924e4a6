/*
 * Checks which pointer InputHelper picks and where it lands in the world, using an application
 * with a null platform and a null renderer. A test opens one of two registered scenes, with or
 * without a camera, then injects events. The app steps after each event, so it has been through a
 * frame before the position is asked for.
 */
#include "game/ui/level/InputHelper.h"

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace quorvale {
namespace {

using engine::InputEvent;
using engine::Vec2;

// A 1280 x 720 screen whose camera shows 10 units from bottom to top around (3, 4).
class InputHelperTest : public ::testing::Test {
protected:
    InputHelperTest() {
        app.scenes().Register("Arena", [](engine::Scene& scene) {
            engine::GameObject& camera = scene.CreateGameObject("Camera");
            camera.transform().SetPosition({3.0f, 4.0f, -10.0f});
            // The orthographic size is half the visible height: 5 gives 10 units over 720 pixels,
            // so 72 pixels make one unit.
            camera.AddComponent<engine::Camera>().SetOrthographicSize(5.0f);
        });
        app.scenes().Register("Empty", [](engine::Scene&) {});
    }
    void Open(const char* scene) {
        app.scenes().LoadImmediate(scene);
        app.Step(1, 1.0f / 60.0f);
    }
    void Inject(const InputEvent& event) {
        engine::Input::Inject(event);
        app.Step(1, 1.0f / 60.0f);
    }
    static void ExpectNear(Vec2 actual, Vec2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    }

    engine::Application app{std::make_unique<engine::NullPlatform>(Vec2{1280, 720}),
                            std::make_unique<engine::NullRenderer>()};
};

TEST_F(InputHelperTest, TheFirstFingerWinsOverTheMouseAndLaterFingers) {
    Open("Arena");
    Inject(InputEvent::Mouse(InputEvent::Type::MouseMove, {0, 0}));
    // Pixel (0, 0) is the bottom left corner. Half the width is 5 * 16 / 9 = 8.89 units, so x is 3
    // - 8.89 = -5.89 and y is 4 - 5 = -1.
    ExpectNear(InputHelper::GetTouchPositionInWorld(), {3.0f - 5.0f * 16.0f / 9.0f, -1.0f});
    Inject(InputEvent::Touch(InputEvent::Type::TouchDown, 7, {1280, 360}));
    Inject(InputEvent::Touch(InputEvent::Type::TouchDown, 8, {640, 720}));
    // Finger 7 at the right edge, half way up, gives (11.89, 4), although finger 8 came down
    // later.
    ExpectNear(InputHelper::GetTouchPositionInWorld(), {3.0f + 5.0f * 16.0f / 9.0f, 4.0f});
    Inject(InputEvent::Touch(InputEvent::Type::TouchUp, 7, {1280, 360}));
    app.Step(1, 1.0f / 60.0f);
    // With finger 7 lifted, finger 8 counts: the middle of the top edge is (3, 4 + 5).
    ExpectNear(InputHelper::GetTouchPositionInWorld(), {3.0f, 9.0f});
    // Input is static, so the last finger is lifted to leave none down for the next test.
    Inject(InputEvent::Touch(InputEvent::Type::TouchUp, 8, {640, 720}));
}

TEST_F(InputHelperTest, WithoutACameraThePointIsTheOrigin) {
    Open("Empty");
    Inject(InputEvent::Touch(InputEvent::Type::TouchDown, 1, {100, 100}));
    ExpectNear(InputHelper::GetTouchPositionInWorld(), {0.0f, 0.0f});
    Inject(InputEvent::Touch(InputEvent::Type::TouchUp, 1, {100, 100}));
}

} // namespace
} // namespace quorvale
