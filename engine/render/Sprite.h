#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <memory>

namespace engine {

// A piece of a texture: its pixel rectangle counted from the texture's lower-left corner, the
// pivot as a fraction of that rectangle, and the pixels that make one world unit.
struct Sprite {
    static constexpr float kDefaultPixelsPerUnit = 16.0f;

    std::shared_ptr<const Texture> texture;
    RectInt rect;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = kDefaultPixelsPerUnit;

    static Sprite Create(std::shared_ptr<const Texture> texture, RectInt rect, Vec2 pivot = {0.5f, 0.5f},
                         float pixelsPerUnit = kDefaultPixelsPerUnit) {
        return {std::move(texture), rect, pivot, pixelsPerUnit};
    }
    // The whole texture, pivot at its centre.
    static Sprite Whole(std::shared_ptr<const Texture> texture) {
        RectInt rect{0, 0, texture ? texture->width() : 0, texture ? texture->height() : 0};
        return Create(std::move(texture), rect);
    }

    // Size in world units at scale 1.
    Vec2 worldSize() const {
        return {static_cast<float>(rect.width) / pixelsPerUnit,
                static_cast<float>(rect.height) / pixelsPerUnit};
    }
    bool operator==(const Sprite&) const = default;
};

} // namespace engine
