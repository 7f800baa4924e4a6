/*
 * Polls keys and gamepad sticks and turns them into PointerDown, PointerMove and PointerUp calls
 * on the event system. Each binding remembers whether its virtual finger is down and where, so a
 * press and its lift are sent once each. The finger's pointer id follows from the binding's index.
 */
#include "engine/ui/DesktopControls.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>

namespace engine {

void DesktopControls::BindStick(StickBinding binding) {
    sticks_.push_back({std::move(binding)});
}

void DesktopControls::BindButton(ButtonBinding binding) {
    buttons_.push_back({std::move(binding)});
}

void DesktopControls::Clear() {
    sticks_.clear();
    buttons_.clear();
}

bool DesktopControls::TargetCenter(EventSystem& events, const std::string& name, Vec2& center) {
    Scene* scene = events.scene();
    GameObject* target = scene != nullptr ? scene->Find(name) : nullptr;
    const RectTransform* rect = target != nullptr ? target->GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr) {
        return false;
    }
    center = rect->screenRect().center();
    return true;
}

void DesktopControls::Update(EventSystem& events) {
    for (size_t i = 0; i < sticks_.size(); ++i) {
        // Ids count down, so the third stick is -1000 - 2 = -1002, away from the buttons' range
        // that starts at -2000.
        UpdateStick(events, sticks_[i], kFirstStickPointer - static_cast<int64_t>(i));
    }
    for (size_t i = 0; i < buttons_.size(); ++i) {
        UpdateButton(events, buttons_[i], kFirstButtonPointer - static_cast<int64_t>(i));
    }
}

void DesktopControls::UpdateStick(EventSystem& events, Stick& stick, int64_t id) {
    const StickBinding& b = stick.binding;
    auto axis = [](Key negative, Key positive) {
        return (Input::GetKey(positive) ? 1.0f : 0.0f) - (Input::GetKey(negative) ? 1.0f : 0.0f);
    };
    // Opposite keys cancel out, and normalising keeps diagonals at full tilt: right and up give
    // about (0.71, 0.71). Any key tilt wins over the gamepad.
    Vec2 tilt = Vec2{axis(b.left, b.right), axis(b.down, b.up)}.Normalized();
    if (tilt == Vec2{} && b.gamepadStick >= 0) {
        Vec2 pad = Input::gamepadStick(b.gamepadStick);
        float length = pad.Magnitude();
        if (length > kGamepadDeadZone) {
            // Keeps partial tilt but caps the length at 1: a length of 0.5 stays 0.5, while (1, 1)
            // shrinks to about (0.71, 0.71).
            tilt = pad * (std::min(length, 1.0f) / length);
        }
    }
    if (tilt == Vec2{}) {
        if (stick.down) {
            stick.down = false;
            events.PointerUp(id, stick.position);
        }
        return;
    }
    if (!stick.down) {
        // The centre is read only when the finger goes down and then stays fixed for the whole
        // hold. Without a target nothing is pressed, and the next frame tries again.
        if (!TargetCenter(events, b.target, stick.center)) {
            return;
        }
        stick.down = true;
        stick.position = stick.center;
        events.PointerDown(id, stick.center);
    }
    // Turns canvas units into pixels: a reach of 100 at scale factor 0.5 moves the finger 50
    // pixels at full tilt.
    stick.position = stick.center + tilt * (b.reach * Canvas::ScaleFactorFor(Canvas::CurrentScreenSize()));
    events.PointerMove(id, stick.position);
}

void DesktopControls::UpdateButton(EventSystem& events, Button& button, int64_t id) {
    const auto& keys = button.binding.keys;
    bool pressed = std::any_of(keys.begin(), keys.end(), [](Key k) { return Input::GetKeyDown(k); });
    bool held = std::any_of(keys.begin(), keys.end(), [](Key k) { return Input::GetKey(k); });
    // Testing held as well lets a key that is kept down press a target that appears later.
    if (!button.down && (pressed || held)) {
        if (!TargetCenter(events, button.binding.target, button.position)) {
            return;
        }
        button.down = true;
        events.PointerDown(id, button.position);
    }
    // A key tapped within one frame still makes a whole click.
    if (button.down && !held) {
        button.down = false;
        events.PointerUp(id, button.position);
    }
}

} // namespace engine
