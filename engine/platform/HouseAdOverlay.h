#pragma once

#include <functional>

namespace engine {

// Shows the house video, a short promo of the game, full screen over the current scene. The house
// ad runs the clock; the overlay only draws it and reports the close button.
class HouseAdOverlay {
public:
    virtual ~HouseAdOverlay() = default;
    // Puts the promo over the current scene; closeTapped is to be called whenever the player taps
    // its close button, which is there from the start.
    virtual void Open(std::function<void()> closeTapped) = 0;
    // Once per frame while open: seconds watched and seconds left of the countdown (0 at the end).
    virtual void Show(float secondsWatched, float secondsLeft) = 0;
    virtual void Close() = 0;
};

// The overlay of a run without a screen: nobody can tap, so it closes as soon as the countdown
// has run out.
class NullAdOverlay final : public HouseAdOverlay {
public:
    void Open(std::function<void()> closeTapped) override { closeTapped_ = std::move(closeTapped); }
    void Show(float, float secondsLeft) override {
        if (secondsLeft <= 0.0f && closeTapped_) {
            closeTapped_();
        }
    }
    void Close() override { closeTapped_ = nullptr; }

private:
    std::function<void()> closeTapped_;
};

} // namespace engine
