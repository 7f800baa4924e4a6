#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <deque>

namespace quorvale::bot {

// The bot's two hands on the glass: one thumb that may rest on the stick, and one finger for taps
// and swipes, each with its own finger id. Gestures are queued and played a frame at a time through
// engine::Input::Inject, so every touch reaches the game as a device's touch would.
class Fingers {
public:
    static constexpr int64_t kStickFinger = 11;
    static constexpr int64_t kTapFinger = 12;

    // Plays the queued gesture events that are due; call once per frame, before the frame runs.
    void Play();
    // True while a tap or swipe is still being played.
    bool busy() const { return !queue_.empty(); }

    void Tap(engine::Vec2 at);
    void Swipe(engine::Vec2 from, engine::Vec2 to, int frames);

    // Puts the thumb down at `centre` when it is not down yet, then moves it to centre + offset.
    void Steer(engine::Vec2 centre, engine::Vec2 offset);
    void LiftThumb();
    // Lifts every finger at once, for a change of scene.
    void LiftAll();

private:
    struct Queued {
        int delayFrames;
        int type;
        engine::Vec2 at;
    };
    void Queue(int delayFrames, int type, engine::Vec2 at);

    std::deque<Queued> queue_;
    bool tapDown_ = false;
    engine::Vec2 tapAt_;
    bool thumbDown_ = false;
    engine::Vec2 thumbCentre_;
    engine::Vec2 thumbAt_;
};

} // namespace quorvale::bot
