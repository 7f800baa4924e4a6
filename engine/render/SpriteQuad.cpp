/*
 * Turns one placed sprite into a screen-space DrawQuad. AppendSpriteQuad first rejects sprites
 * that cannot show, then sizes the unrotated rectangle in world units, projects two corners
 * through the camera, rounds them and culls against the viewport. Only the finished quad switches
 * from y-up coordinates to the y-down ones of the draw list.
 */
#include "engine/render/SpriteQuad.h"

#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

#include <cmath>

namespace engine {
namespace {

// Half away from zero, without a library call per edge; far off-screen values are clamped first.
float RoundToPixel(float v) {
    // Converting a float outside int's range is undefined, and the clamp keeps it inside.
    v = math::Clamp(v, -1e9f, 1e9f);
    return static_cast<float>(static_cast<int>(v >= 0.0f ? v + 0.5f : v - 0.5f));
}

} // namespace

void AppendSpriteQuad(const Sprite& sprite, const SpritePlacement& placement, const CameraView& view,
                      DrawList& out) {
    const Texture* texture = sprite.texture.get();
    if (texture == nullptr || sprite.rect.width <= 0 || sprite.rect.height <= 0 ||
        placement.color.a <= 0.0f || placement.scale.x == 0.0f || placement.scale.y == 0.0f) {
        return;
    }
    // A rectangle reaching outside its texture (a tile id beyond the atlas) draws nothing rather
    // than smearing the texture's edge.
    const RectInt& r = sprite.rect;
    if (r.x < 0 || r.y < 0 || r.x + r.width > texture->width() || r.y + r.height > texture->height()) {
        return;
    }
    bool flipX = placement.scale.x < 0.0f;
    bool flipY = placement.scale.y < 0.0f;
    Vec2 size{sprite.worldSize().x * std::fabs(placement.scale.x),
              sprite.worldSize().y * std::fabs(placement.scale.y)};
    // Mirroring swaps the sides of the rectangle, so a pivot of 0.25 becomes 0.75 and still lands
    // on the placement's position.
    Vec2 pivot{flipX ? 1.0f - sprite.pivot.x : sprite.pivot.x,
               flipY ? 1.0f - sprite.pivot.y : sprite.pivot.y};
    Vec2 lowerLeft{placement.position.x - pivot.x * size.x, placement.position.y - pivot.y * size.y};

    Vec2 a = view.WorldToScreen(lowerLeft);
    Vec2 b = view.WorldToScreen(lowerLeft + size);
    float left = RoundToPixel(a.x);
    float right = RoundToPixel(b.x);
    float bottom = RoundToPixel(a.y);
    float top = RoundToPixel(b.y);
    // Edges that round to one pixel, such as 10.1 and 10.4, leave nothing to draw.
    if (right <= left || top <= bottom) {
        return;
    }
    const Rect& vp = view.viewport;
    // Turning about a pivot inside the rectangle moves no corner further than the diagonal, which
    // width plus height always covers.
    float reach = placement.rotationDegrees == 0.0f ? 0.0f : (right - left) + (top - bottom);
    if (right + reach < vp.x || left - reach > vp.xMax() || top + reach < vp.y ||
        bottom - reach > vp.yMax()) {
        return;
    }
    Vec2 pivotScreen = view.WorldToScreen(placement.position);
    DrawQuad quad;
    quad.texture = texture;
    // Stored rows run downwards: in a texture 64 high, a rectangle at y 16 with height 16 starts
    // at row 32.
    quad.source = {sprite.rect.x, texture->height() - sprite.rect.y - sprite.rect.height, sprite.rect.width,
                   sprite.rect.height};
    quad.target = {left, view.screenSize.y - top, right - left, top - bottom};
    quad.angleDegrees = -placement.rotationDegrees;
    quad.pivot = {pivotScreen.x - left, top - pivotScreen.y};
    quad.flipX = flipX;
    quad.flipY = flipY;
    quad.color = placement.color;
    out.quads.push_back(quad);
}

} // namespace engine
