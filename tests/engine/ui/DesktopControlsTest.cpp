/*
 * Checks that keys and a gamepad work on-screen controls through virtual fingers. The fixture
 * binds a stick and a button by the names of their objects; a test injects input and steps a
 * frame, and the controls receive ordinary pointer events. The layout is in units of a 1080 high
 * screen, so on 720 pixels its lengths shrink by 2/3.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using Log = std::vector<std::string>;

// Records where its pointers are, as a joystick would.
class StickProbe : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEvent& e) override { at = e.position, held = true; }
    void OnDrag(const PointerEvent& e) override { at = e.position; }
    void OnPointerUp(const PointerEvent&) override { held = false; }
    Vec2 at;
    bool held = false;
};

class Desktop : public ::testing::Test {
protected:
    Desktop() : ui({1280, 720}) {
        // Centred at (300, 300) units, which is (200, 200) in pixels.
        stick = &ui.Panel("Stick", {0, 0}, {300, 300}, {400, 400}).gameObject().AddComponent<StickProbe>();
        GameObject& weapon = ui.Panel("Weapon", {1, 0}, {-200, 200}, {200, 200}).gameObject();
        weapon.AddComponent<Button>().onClick.AddListener([this] { ++clicks; });
        ui.events().desktopControls().BindStick({"Stick"});
        ui.events().desktopControls().BindButton({"Weapon", {Key::Space, Key::GamepadSouth}});
    }
    // Only queues the event; it reaches the controls in the next Step.
    void Press(Key key, bool down) {
        Input::Inject(down ? InputEvent::KeyDownEvent(key) : InputEvent::KeyUpEvent(key));
    }
    UiApp ui;
    // Belongs to the scene inside ui and is valid as long as that object lives.
    StickProbe* stick;
    int clicks = 0;
};

TEST_F(Desktop, KeysSteerAVirtualFingerOnTheStick) {
    const float s = 720.0f / 1080.0f;
    const Vec2 center{300 * s, 300 * s};
    Press(Key::D, true);
    ui.Step();
    ASSERT_TRUE(stick->held);
    // A full tilt is 100 units from the centre: 200 + 100 * 2/3 = 266.7 pixels.
    EXPECT_NEAR(stick->at.x, center.x + 100 * s, 1e-3);
    EXPECT_NEAR(stick->at.y, center.y, 1e-3);
    Press(Key::W, true);
    ui.Step();
    // Two keys do not reach further than one: the diagonal is brought to length 1, about 47.1
    // pixels along each axis.
    EXPECT_NEAR(stick->at.x, center.x + 100 * s * std::sqrt(0.5f), 1e-3);
    EXPECT_NEAR(stick->at.y, center.y + 100 * s * std::sqrt(0.5f), 1e-3);
    Press(Key::D, false);
    Press(Key::W, false);
    ui.Step();
    EXPECT_FALSE(stick->held);
}

TEST_F(Desktop, AGamepadStickTiltsTheFingerBeyondItsDeadZone) {
    // A length of about 0.14 is still within the dead zone, so no finger goes down.
    Input::Inject(InputEvent::Stick(0, {0.1f, 0.1f}));
    ui.Step();
    EXPECT_FALSE(stick->held);
    Input::Inject(InputEvent::Stick(0, {0, -0.5f}));
    ui.Step();
    ASSERT_TRUE(stick->held);
    // Half a tilt is 50 units, so the dead zone is not taken off the value: 200 - 33.3 = 166.7.
    EXPECT_NEAR(stick->at.y, 200 - 50 * 720.0f / 1080.0f, 1e-3);
}

TEST_F(Desktop, KeysAndPadButtonsClickTheNamedButton) {
    Press(Key::Space, true);
    Press(Key::Space, false);
    ui.Step();
    EXPECT_EQ(clicks, 1) << "a tap within one frame is a whole click";
    // Held over three frames this is one long press, and the click comes with the release.
    Press(Key::GamepadSouth, true);
    ui.Step(3);
    EXPECT_EQ(clicks, 1);
    Press(Key::GamepadSouth, false);
    ui.Step();
    EXPECT_EQ(clicks, 2);
    Press(Key::Q, true);
    ui.Step();
    EXPECT_EQ(clicks, 2);
}

TEST_F(Desktop, AVirtualFingerAndARealOneHoldTwoControls) {
    // Held to the end of the test. The touch on the weapon button has a pointer of its own, so its
    // release must not let go of the stick.
    Press(Key::A, true);
    ui.Step();
    Input::Inject(InputEvent::Touch(InputEvent::Type::TouchDown, 5,
                                    {1280 - 200 * 720.0f / 1080.0f, 200 * 720.0f / 1080.0f}));
    Input::Inject(InputEvent::Touch(InputEvent::Type::TouchUp, 5,
                                    {1280 - 200 * 720.0f / 1080.0f, 200 * 720.0f / 1080.0f}));
    ui.Step();
    EXPECT_TRUE(stick->held);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace engine::testing
