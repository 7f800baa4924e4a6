#pragma once

#include "engine/core/Math.h"

namespace engine {

struct CameraView;
struct DrawList;
struct Sprite;

// Where and how one sprite lands on the screen.
struct SpritePlacement {
    Vec2 position;
    Vec2 scale{1.0f, 1.0f};
    float rotationDegrees = 0.0f;
    Color color;
};

// Appends the quad of a sprite placed in the world; nothing when it is off screen, empty or not
// inside its texture.
// Edges are rounded to whole screen pixels so that neighbouring tiles meet without seams.
void AppendSpriteQuad(const Sprite& sprite, const SpritePlacement& placement, const CameraView& view,
                      DrawList& out);

} // namespace engine
