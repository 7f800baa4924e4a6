#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine {

class Texture;

// One textured rectangle for a backend, in target pixels with the origin at the top left (as SDL
// counts), already in draw order.
struct DrawQuad {
    const Texture* texture = nullptr;
    // Source rectangle in texture pixels, top-left origin.
    RectInt source;
    Rect target;
    // Clockwise on screen about `pivot`, which is relative to the target's top-left corner.
    float angleDegrees = 0.0f;
    Vec2 pivot;
    bool flipX = false;
    bool flipY = false;
    Color color;
};

// Everything a backend needs for one frame.
struct DrawList {
    Color letterbox = Color::Black();
    Color background = Color::Black();
    // The camera's picture on the target, top-left origin; the rest is letterbox.
    RectInt viewport;
    bool hasCamera = false;
    std::vector<DrawQuad> quads;
};

} // namespace engine
