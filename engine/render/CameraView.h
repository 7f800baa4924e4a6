#pragma once

#include "engine/core/Math.h"

namespace engine {

// What a camera sees on a screen of a given size: the mapping between world units and screen pixels
// (origin bottom-left, y up, as input reports pointers).
struct CameraView {
    // Narrower or wider screens get bars instead of a squeezed or stretched picture.
    static constexpr float kMinAspect = 4.0f / 3.0f;
    static constexpr float kMaxAspect = 21.0f / 9.0f;

    Vec2 center;
    float orthographicSize = 5.0f;
    Vec2 screenSize{1280.0f, 720.0f};
    // The camera's picture in screen pixels; the rest of the screen is letterbox.
    Rect viewport{0.0f, 0.0f, 1280.0f, 720.0f};

    static CameraView Make(Vec2 center, float orthographicSize, Vec2 screenSize);

    float aspect() const { return viewport.height > 0.0f ? viewport.width / viewport.height : 1.0f; }
    float pixelsPerUnit() const { return viewport.height / (2.0f * orthographicSize); }
    // Visible world rectangle.
    Rect worldRect() const;
    Vec2 WorldToScreen(Vec2 world) const { return viewport.center() + (world - center) * pixelsPerUnit(); }
    Vec2 ScreenToWorld(Vec2 screen) const { return center + (screen - viewport.center()) / pixelsPerUnit(); }
};

} // namespace engine
