#pragma once

#include "engine/input/InputEvent.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended };

struct Touch {
    int64_t id = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// The input state of the current frame. The application feeds it once per frame; tests inject
// events through the same path with Inject.
class Input {
public:
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool GetMouseButton(MouseButton button);
    static bool GetMouseButtonDown(MouseButton button);
    static bool GetMouseButtonUp(MouseButton button);
    static Vec2 mousePosition();
    static Vec2 mouseWheel();
    static constexpr int kGamepadStickCount = 2;
    // The value of a gamepad stick (0 left, 1 right), length up to 1, y up; zero without a pad.
    static Vec2 gamepadStick(int index);
    // Fingers that touched, moved, stayed or lifted in this frame, in the order they went down.
    static const std::vector<Touch>& touches();
    static const Touch* FindTouch(int64_t id);
    static int touchCount() { return static_cast<int>(touches().size()); }
    // This frame's events in arrival order, for consumers such as the UI event system.
    static const std::vector<InputEvent>& frameEvents();

    // Queues an event for the start of the next frame, as if it had come from the device.
    static void Inject(const InputEvent& event);

    // Called by the application: takes the queued events out, then applies the given frame.
    static std::vector<InputEvent> TakeInjected();
    static void BeginFrame(const std::vector<InputEvent>& events);
    static void Reset();

private:
    struct State {
        std::array<bool, static_cast<size_t>(Key::Count)> held{};
        std::array<bool, static_cast<size_t>(Key::Count)> down{};
        std::array<bool, static_cast<size_t>(Key::Count)> up{};
        std::array<bool, kMouseButtonCount> mouseHeld{};
        std::array<bool, kMouseButtonCount> mouseDown{};
        std::array<bool, kMouseButtonCount> mouseUp{};
        Vec2 mouse;
        Vec2 wheel;
        std::array<Vec2, kGamepadStickCount> sticks{};
        std::vector<Touch> touches;
        std::vector<InputEvent> events;
        std::vector<InputEvent> injected;
    };
    static State& state();
    static void Apply(State& s, const InputEvent& e);
};

} // namespace engine
