/*
 * Turns taps, swipes and stick moves into injected touch events. Tap and Swipe only queue theirs
 * for Play to send, while Steer and the lift methods inject at once. The two fingers keep separate
 * state, so the thumb can steer during a gesture.
 */
#include "game/bot/Fingers.h"

#include "engine/input/Input.h"

#include <algorithm>

namespace quorvale::bot {
namespace {

using Type = engine::InputEvent::Type;

void Send(Type type, int64_t finger, engine::Vec2 at) {
    engine::Input::Inject(engine::InputEvent::Touch(type, finger, at));
}

// Held at least this long a tap is a tap, as a person's is; shorter ones a control may not see.
constexpr int kTapFrames = 3;

} // namespace

void Fingers::Queue(int delayFrames, int type, engine::Vec2 at) {
    queue_.push_back({delayFrames, type, at});
}

void Fingers::Play() {
    while (!queue_.empty() && queue_.front().delayFrames <= 0) {
        const Queued next = queue_.front();
        queue_.pop_front();
        const auto type = static_cast<Type>(next.type);
        tapDown_ = type != Type::TouchUp;
        tapAt_ = next.at;
        Send(type, kTapFinger, next.at);
    }
    // Only the front event counts down, so each delay runs from the event before it: Tap's up
    // drops from 3 to 2 in the call that sends its down, and goes out three calls after it.
    if (!queue_.empty()) {
        --queue_.front().delayFrames;
    }
}

void Fingers::Tap(engine::Vec2 at) {
    Queue(0, static_cast<int>(Type::TouchDown), at);
    Queue(kTapFrames, static_cast<int>(Type::TouchUp), at);
}

void Fingers::Swipe(engine::Vec2 from, engine::Vec2 to, int frames) {
    frames = std::max(frames, 2);
    Queue(0, static_cast<int>(Type::TouchDown), from);
    for (int i = 1; i <= frames; ++i) {
        // With 4 frames the moves land at 0.25, 0.5, 0.75 and 1 of the way.
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        Queue(1, static_cast<int>(Type::TouchMove), from + (to - from) * t);
    }
    Queue(1, static_cast<int>(Type::TouchUp), to);
}

void Fingers::Steer(engine::Vec2 centre, engine::Vec2 offset) {
    if (!thumbDown_) {
        thumbDown_ = true;
        thumbCentre_ = centre;
        thumbAt_ = centre;
        Send(Type::TouchDown, kStickFinger, centre);
        return;
    }
    // Measured from where the thumb went down; a new `centre` counts only after a lift.
    const engine::Vec2 at = thumbCentre_ + offset;
    if (at.x != thumbAt_.x || at.y != thumbAt_.y) {
        thumbAt_ = at;
        Send(Type::TouchMove, kStickFinger, at);
    }
}

void Fingers::LiftThumb() {
    if (thumbDown_) {
        thumbDown_ = false;
        Send(Type::TouchUp, kStickFinger, thumbAt_);
    }
}

void Fingers::LiftAll() {
    LiftThumb();
    // This also drops a pending up, so a finger still down is released below.
    queue_.clear();
    if (tapDown_) {
        tapDown_ = false;
        Send(Type::TouchUp, kTapFinger, tapAt_);
    }
}

} // namespace quorvale::bot
