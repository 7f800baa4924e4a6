#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class GlowOutline;

// Draws one sprite at its object's position, rotation and scale, multiplied by a tint colour.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite sprite) : sprite_(std::move(sprite)) {}

    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    void Awake() override;
    void Draw(const CameraView& view, DrawList& out) const override;

private:
    friend class GlowOutline;
    Sprite sprite_;
    Color color_;
    const GlowOutline* glow_ = nullptr;
};

} // namespace engine
