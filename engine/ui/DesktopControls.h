#pragma once

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

#include <string>
#include <vector>

namespace engine {

class EventSystem;

// Keys or a gamepad stick that steer a virtual finger on an on-screen stick.
struct StickBinding {
    // The object the finger goes down on, at the centre of its rectangle.
    std::string target;
    Key up = Key::W;
    Key down = Key::S;
    Key left = Key::A;
    Key right = Key::D;
    // Which gamepad stick also steers it (0 left, 1 right); -1 for none.
    int gamepadStick = 0;
    // How far the finger moves from the centre at full tilt, in canvas units.
    float reach = 100.0f;
};

// Keys (gamepad buttons are keys too) that press an on-screen button while one of them is held.
struct ButtonBinding {
    std::string target;
    std::vector<Key> keys;
};

// The desktop's keyboard and gamepad turned into what a phone would give: virtual fingers on the
// named on-screen controls, fed through the event system like real touches. The scene chooses
// which names are bound; with nothing bound nothing happens.
class DesktopControls {
public:
    static constexpr float kGamepadDeadZone = 0.25f;
    static constexpr int64_t kFirstStickPointer = -1000;
    static constexpr int64_t kFirstButtonPointer = -2000;

    void BindStick(StickBinding binding);
    void BindButton(ButtonBinding binding);
    void Clear();

    // Moves, presses and lifts the virtual fingers for this frame's keys and sticks.
    void Update(EventSystem& events);

private:
    struct Stick {
        StickBinding binding;
        bool down = false;
        Vec2 center;
        Vec2 position;
    };
    struct Button {
        ButtonBinding binding;
        bool down = false;
        Vec2 position;
    };
    static bool TargetCenter(EventSystem& events, const std::string& name, Vec2& center);
    void UpdateStick(EventSystem& events, Stick& stick, int64_t id);
    void UpdateButton(EventSystem& events, Button& button, int64_t id);

    std::vector<Stick> sticks_;
    std::vector<Button> buttons_;
};

} // namespace engine
