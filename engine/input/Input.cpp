/*
 * Turns a frame's list of events into state that can be polled. BeginFrame clears what lasts for a
 * single frame, ages the touches and then applies the events in order, while held keys, held
 * buttons, the mouse position and the sticks carry over. All of it lives in one static State
 * without a lock. Injected events wait in a separate queue until TakeInjected hands them to the
 * caller, and they count once they are passed to BeginFrame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

namespace engine {

Input::State& Input::state() {
    static State s;
    return s;
}

namespace {
size_t Index(Key key) {
    return static_cast<size_t>(key);
}
size_t Index(MouseButton b) {
    return static_cast<size_t>(b);
}
// Unknown stands for no key, and values from Count upwards lie outside the arrays, so this check
// has to come before Index.
bool Valid(Key key) {
    return key != Key::Unknown && key < Key::Count;
}
bool Valid(MouseButton b) {
    return static_cast<int>(b) < kMouseButtonCount;
}
} // namespace

bool Input::GetKey(Key key) {
    return Valid(key) && state().held[Index(key)];
}
bool Input::GetKeyDown(Key key) {
    return Valid(key) && state().down[Index(key)];
}
bool Input::GetKeyUp(Key key) {
    return Valid(key) && state().up[Index(key)];
}
bool Input::GetMouseButton(MouseButton b) {
    return Valid(b) && state().mouseHeld[Index(b)];
}
bool Input::GetMouseButtonDown(MouseButton b) {
    return Valid(b) && state().mouseDown[Index(b)];
}
bool Input::GetMouseButtonUp(MouseButton b) {
    return Valid(b) && state().mouseUp[Index(b)];
}
Vec2 Input::mousePosition() {
    return state().mouse;
}
Vec2 Input::mouseWheel() {
    return state().wheel;
}
Vec2 Input::gamepadStick(int index) {
    return index >= 0 && index < kGamepadStickCount ? state().sticks[static_cast<size_t>(index)] : Vec2{};
}
const std::vector<Touch>& Input::touches() {
    return state().touches;
}
const std::vector<InputEvent>& Input::frameEvents() {
    return state().events;
}

// The pointer leads into the touches vector, so it must not be kept past the next BeginFrame or
// Reset, which may move or remove the element.
const Touch* Input::FindTouch(int64_t id) {
    for (const Touch& t : state().touches) {
        if (t.id == id) {
            return &t;
        }
    }
    return nullptr;
}

void Input::Inject(const InputEvent& event) {
    state().injected.push_back(event);
}

std::vector<InputEvent> Input::TakeInjected() {
    return std::exchange(state().injected, {});
}

// Also drops injected events that nobody has taken yet.
void Input::Reset() {
    state() = State{};
}

void Input::BeginFrame(const std::vector<InputEvent>& events) {
    State& s = state();
    s.down.fill(false);
    s.up.fill(false);
    s.mouseDown.fill(false);
    s.mouseUp.fill(false);
    s.wheel = {};
    // Fingers that lifted last frame are gone; the others stand still until they move again.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    s.events = events;
    for (const InputEvent& e : events) {
        Apply(s, e);
    }
}

void Input::Apply(State& s, const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
    case T::KeyDown:
        if (Valid(e.key)) {
            // A repeated key-down for a key already held sets no new down flag. A press and
            // release within one frame leave both down and up set, with held false.
            if (!s.held[Index(e.key)]) {
                s.down[Index(e.key)] = true;
            }
            s.held[Index(e.key)] = true;
        }
        break;
    case T::KeyUp:
        if (Valid(e.key)) {
            if (s.held[Index(e.key)]) {
                s.up[Index(e.key)] = true;
            }
            s.held[Index(e.key)] = false;
        }
        break;
    case T::MouseDown:
        s.mouse = e.position;
        if (Valid(e.button)) {
            s.mouseDown[Index(e.button)] = true;
            s.mouseHeld[Index(e.button)] = true;
        }
        break;
    case T::MouseUp:
        s.mouse = e.position;
        if (Valid(e.button)) {
            s.mouseUp[Index(e.button)] = true;
            s.mouseHeld[Index(e.button)] = false;
        }
        break;
    case T::MouseMove:
        s.mouse = e.position;
        break;
    case T::MouseWheel:
        s.wheel += e.amount;
        break;
    case T::TouchDown: {
        auto it = std::find_if(s.touches.begin(), s.touches.end(),
                               [&](const Touch& t) { return t.id == e.touchId; });
        if (it == s.touches.end()) {
            s.touches.push_back({e.touchId, e.position, {}, TouchPhase::Began});
        } else {
            *it = {e.touchId, e.position, {}, TouchPhase::Began};
        }
        break;
    }
    case T::TouchMove:
    case T::TouchUp: {
        auto it = std::find_if(s.touches.begin(), s.touches.end(),
                               [&](const Touch& t) { return t.id == e.touchId; });
        if (it == s.touches.end()) {
            break;
        }
        // Several moves in one frame add up: a finger going down at (10, 10) and moving to (12,
        // 10) and (15, 10) ends with a delta of (5, 0). Its phase stays Began, so the start of the
        // touch is not lost, but a lift in the same frame still turns it into Ended.
        it->deltaPosition += e.position - it->position;
        it->position = e.position;
        if (e.type == T::TouchUp) {
            it->phase = TouchPhase::Ended;
        } else if (it->phase != TouchPhase::Began) {
            it->phase = TouchPhase::Moved;
        }
        break;
    }
    case T::FocusGained:
    case T::FocusLost:
        // Keys released while the window was away never send their key-up.
        if (e.type == T::FocusLost) {
            // No up flags are set here, and a key-up that arrives later sets none either, because
            // KeyUp looks at held first.
            s.held.fill(false);
            s.mouseHeld.fill(false);
            s.sticks.fill({});
        }
        break;
    case T::GamepadStick:
        // The index comes from the event, so it is checked before it reaches the fixed-size array.
        if (e.touchId >= 0 && e.touchId < kGamepadStickCount) {
            s.sticks[static_cast<size_t>(e.touchId)] = e.amount;
        }
        break;
    case T::Resize:
    case T::Quit:
        break;
    }
}

} // namespace engine
