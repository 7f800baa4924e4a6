#pragma once

#include "engine/core/Math.h"
#include "engine/render/CameraView.h"

namespace engine {

struct DrawList;

// Immediate-mode drawing over the frame for components' OnDebugOverlay: what is drawn shows in this
// frame only, over everything else. Screen points count from the top left, in pixels.
class DebugOverlay {
public:
    DebugOverlay(const CameraView& view, DrawList& out);

    Vec2 WorldToScreen(Vec2 world) const;
    // A filled rectangle whose top-left corner is at (x, y).
    void DrawRect(Rect screenRect, Color color);

private:
    CameraView view_;
    DrawList& out_;
};

} // namespace engine
