#pragma once

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

namespace engine {

struct CameraView;
struct DrawList;
struct SpritePlacement;

// A coloured outline around the sprite of the SpriteRenderer on the same object, drawn just
// behind it. Switched on and off with SetEnabled; it follows whatever frame the sprite shows.
class GlowOutline : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // Multiplies the colour; values above 1 saturate.
    float brightness() const { return brightness_; }
    void SetBrightness(float brightness) { brightness_ = brightness; }
    // In sprite pixels around the opaque pixels.
    int width() const { return width_; }
    void SetWidth(int pixels) { width_ = pixels < 1 ? 1 : pixels; }

    void Awake() override;
    void OnDestroy() override;

    void DrawBehind(const Sprite& sprite, const SpritePlacement& placement, const CameraView& view,
                    DrawList& out) const;
    // The outline of a sprite as a white mask with its own pivot, made once per frame and width.
    const Sprite& OutlineOf(const Sprite& sprite) const;

private:
    using Key = std::tuple<uint64_t, int, int, int, int, int>;
    Color color_ = Color::White();
    float brightness_ = 1.0f;
    int width_ = 1;
    mutable std::map<Key, Sprite> outlines_;
};

} // namespace engine
