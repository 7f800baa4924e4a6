#pragma once

#include "engine/scene/Component.h"

namespace quorvale {

// Base of the key-frame-free animations: each curve is a closed formula of the game time since
// its start, so it freezes while the time scale is 0 and resumes where it stood.
class CustomAnimation : public engine::Component {
public:
    // Lower bound or start value of the animated quantity.
    float min = 0.0f;
    // Upper bound; most curves use only max - min.
    float max = 1.0f;
    // Time multiplier of the curve.
    float speed = 1.0f;
    // Game time at which the curve started.
    float initialTime = 0.0f;

    // At creation: the curve starts now. Overrides call this first.
    void Awake() override { Reset(); }
    // Once before the first frame, after the creator has set the fields: the first step of the curve.
    void Start() override { UpdateAnimation(); }
    void Update() override { UpdateAnimation(); }

    // One step of the curve, once per frame.
    virtual void UpdateAnimation() = 0;
    // Restarts the curve at the current game time.
    virtual void Reset() { initialTime = Now(); }

protected:
    static float Now();
    // The curve's time: (now - initialTime) x speed.
    float CurveTime() const;
    // A swing from 0 to 1 and back, starting at 0: (sin(t - pi/2) + 1) / 2 at curve time t.
    static float Swing(float curveTime);
};

} // namespace quorvale
