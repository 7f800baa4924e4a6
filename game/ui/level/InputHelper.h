#pragma once

#include "engine/core/Math.h"

namespace quorvale {

// Where the player points in the arena.
class InputHelper {
public:
    // The first finger on the screen, else the mouse, through the main camera; the origin when
    // the scene has no camera.
    static engine::Vec2 GetTouchPositionInWorld();
};

} // namespace quorvale
