#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace engine {

// Keys by position, independent of the keyboard layout.
enum class Key : uint16_t {
    Unknown = 0,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Up,
    Down,
    Left,
    Right,
    Space,
    Return,
    Escape,
    Tab,
    Backspace,
    Delete,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    LeftShift,
    RightShift,
    LeftCtrl,
    RightCtrl,
    LeftAlt,
    RightAlt,
    Minus,
    Equals,
    Comma,
    Period,
    Slash,
    KeypadPlus,
    KeypadMinus,
    // Gamepad buttons, named by their place on the pad.
    GamepadSouth,
    GamepadEast,
    GamepadWest,
    GamepadNorth,
    GamepadLeftShoulder,
    GamepadRightShoulder,
    GamepadLeftTrigger,
    GamepadRightTrigger,
    GamepadStart,
    GamepadBack,
    GamepadDpadUp,
    GamepadDpadDown,
    GamepadDpadLeft,
    GamepadDpadRight,
    Count
};

enum class MouseButton : uint8_t { Left = 0, Right = 1, Middle = 2 };
inline constexpr int kMouseButtonCount = 3;

// Everything the outside world tells the game, in one form, so that a run can be recorded and
// replayed exactly. Positions are screen pixels with the origin at the bottom left, y up.
struct InputEvent {
    enum class Type : uint8_t {
        KeyDown,
        KeyUp,
        MouseDown,
        MouseUp,
        MouseMove,
        MouseWheel,
        TouchDown,
        TouchMove,
        TouchUp,
        FocusGained,
        FocusLost,
        Resize,
        // A gamepad stick's new value in `amount` (-1..1, y up); the stick's index in `touchId`.
        GamepadStick,
        Quit,
    };

    Type type = Type::Quit;
    Key key = Key::Unknown;
    MouseButton button = MouseButton::Left;
    int64_t touchId = 0;
    Vec2 position;
    // Wheel steps, or the new screen size for Resize.
    Vec2 amount;

    bool operator==(const InputEvent&) const = default;

    static InputEvent KeyDownEvent(Key k) { return {Type::KeyDown, k}; }
    static InputEvent KeyUpEvent(Key k) { return {Type::KeyUp, k}; }
    static InputEvent Mouse(Type t, Vec2 p, MouseButton b = MouseButton::Left) {
        InputEvent e{t};
        e.position = p;
        e.button = b;
        return e;
    }
    static InputEvent Stick(int index, Vec2 value) {
        InputEvent e{Type::GamepadStick};
        e.touchId = index;
        e.amount = value;
        return e;
    }
    static InputEvent Touch(Type t, int64_t id, Vec2 p) {
        InputEvent e{t};
        e.touchId = id;
        e.position = p;
        return e;
    }
};

} // namespace engine
