#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <optional>

namespace engine {

// Texel borders of a nine-slice sprite: the corners keep their size, the edges and the middle stretch.
struct SliceBorder {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
};

// A sprite stretched over the rectangle (or a solid colour without a sprite), tinted by its colour.
// Each texel covers a whole number of screen pixels once it covers one or more, so pixel art stays
// crisp at every screen size: the sprite is drawn at the largest such size that fits the rectangle,
// centred in it.
// Raycast targets by default, unlike texts.
class Image : public Graphic {
public:
    Image() = default;
    explicit Image(Color color) { SetColor(color); }
    explicit Image(Sprite sprite, Color color = Color::White()) : sprite_(std::move(sprite)) {
        SetColor(color);
    }

    const std::optional<Sprite>& sprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    void ClearSprite() { sprite_.reset(); }

    // Draws the sprite as a panel: borders of `border` texels, each texel about `texelSize` canvas
    // units (a whole number of screen pixels).
    void SetSliced(SliceBorder border, float texelSize);
    bool sliced() const { return sliced_; }

    void Populate(const UiNode& node, UiPainter& painter) const override;

private:
    std::optional<Sprite> sprite_;
    SliceBorder border_;
    float texelSize_ = 1.0f;
    bool sliced_ = false;
};

} // namespace engine
