/*
 * Appends filled rectangles to a frame's draw list, behind which everything already listed ends
 * up. The overlay copies the view but only refers to the list, so the list must outlive it.
 */
#include "engine/render/DebugOverlay.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <memory>

namespace engine {
namespace {

// One white pixel, tinted per rectangle.
const Texture& White() {
    static const std::shared_ptr<Texture> white = Texture::Solid(1, 1, 0xFFFFFFFFu);
    return *white;
}

} // namespace

DebugOverlay::DebugOverlay(const CameraView& view, DrawList& out) : view_(view), out_(out) {}

Vec2 DebugOverlay::WorldToScreen(Vec2 world) const {
    const Vec2 screen = view_.WorldToScreen(world);
    // On a 720-pixel screen a point at y = 700 from the bottom becomes 20 from the top.
    return {screen.x, view_.screenSize.y - screen.y};
}

void DebugOverlay::DrawRect(Rect screenRect, Color color) {
    DrawQuad quad;
    quad.texture = &White();
    quad.source = {0, 0, 1, 1};
    quad.target = screenRect;
    quad.color = color;
    out_.quads.push_back(quad);
}

} // namespace engine
