/*
 * Draws a tinted outline beneath a sprite. Awake puts this component into the glow_ pointer of the
 * SpriteRenderer on the same object, and OnDestroy takes it out again. DrawBehind fetches a white
 * mask from OutlineOf, which builds it on first use and keeps it, and places it exactly like the
 * sprite.
 */
#include "engine/render/GlowOutline.h"

#include "engine/render/SpriteQuad.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

#include <cstdlib>

namespace engine {
namespace {

// Grows the sprite's rectangle by `width` on each side and marks the transparent pixels that have
// an opaque one within `width` steps, counted as |dx| + |dy|, so corners come out bevelled. A
// 16x16 sprite with width 2 gives a 20x20 mask.
Sprite MakeOutline(const Sprite& sprite, int width) {
    const Texture& source = *sprite.texture;
    const RectInt& r = sprite.rect;
    int w = r.width + 2 * width;
    int h = r.height + 2 * width;
    // Pixels outside the sprite's rectangle count as transparent, so neighbouring frames in the
    // same texture do not add to the outline.
    auto opaque = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < r.width && y < r.height &&
               Texture::Alpha(source.PixelFromBottom(r.x + x, r.y + y)) > 0;
    };
    auto mask = std::make_shared<Texture>(w, h, std::vector<uint32_t>{});
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int sx = x - width;
            int sy = y - width;
            if (opaque(sx, sy)) {
                continue;
            }
            bool near = false;
            for (int dy = -width; dy <= width && !near; ++dy) {
                for (int dx = -width; dx <= width && !near; ++dx) {
                    near = std::abs(dx) + std::abs(dy) <= width && opaque(sx + dx, sy + dy);
                }
            }
            if (near) {
                mask->SetPixelFromBottom(x, y, Texture::Pack(255, 255, 255));
            }
        }
    }
    // The pivot shifts with the added border to keep mask and sprite aligned: for 16 pixels and
    // width 2, a pivot of 0 becomes 2 / 20 = 0.1.
    Vec2 pivotPixels{sprite.pivot.x * static_cast<float>(r.width) + static_cast<float>(width),
                     sprite.pivot.y * static_cast<float>(r.height) + static_cast<float>(width)};
    return Sprite::Create(mask, {0, 0, w, h},
                          {pivotPixels.x / static_cast<float>(w), pivotPixels.y / static_cast<float>(h)},
                          sprite.pixelsPerUnit);
}

} // namespace

void GlowOutline::Awake() {
    if (SpriteRenderer* renderer = gameObject().GetComponent<SpriteRenderer>()) {
        renderer->glow_ = this;
    }
}

void GlowOutline::OnDestroy() {
    SpriteRenderer* renderer = gameObject().GetComponent<SpriteRenderer>();
    // Another outline may hold the slot by now; its pointer must stay.
    if (renderer != nullptr && renderer->glow_ == this) {
        renderer->glow_ = nullptr;
    }
}

const Sprite& GlowOutline::OutlineOf(const Sprite& sprite) const {
    Key key{sprite.texture->id(), sprite.rect.x,      sprite.rect.y,
            sprite.rect.width,    sprite.rect.height, width_};
    auto it = outlines_.find(key);
    if (it == outlines_.end()) {
        // References into a std::map survive later insertions, so the returned mask stays valid
        // while new ones are added.
        it = outlines_.emplace(key, MakeOutline(sprite, width_)).first;
    }
    return it->second;
}

void GlowOutline::DrawBehind(const Sprite& sprite, const SpritePlacement& placement, const CameraView& view,
                             DrawList& out) const {
    if (sprite.texture == nullptr || sprite.rect.width <= 0 || sprite.rect.height <= 0) {
        return;
    }
    SpritePlacement glow = placement;
    // With brightness 2, a channel of 0.4 becomes 0.8 and one of 0.7 stops at 1. Alpha follows the
    // sprite, so both fade together.
    glow.color = {math::Clamp01(color_.r * brightness_), math::Clamp01(color_.g * brightness_),
                  math::Clamp01(color_.b * brightness_), color_.a * placement.color.a};
    AppendSpriteQuad(OutlineOf(sprite), glow, view, out);
}

} // namespace engine
