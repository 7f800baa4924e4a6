#include "engine/ui/Image.h"

#include "engine/ui/UiPainter.h"
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Screen pixels per texel made whole once a texel covers a pixel or more, as the world's are.
float WholePixels(float pixels) {
    return pixels >= 1.0f ? std::round(pixels) : pixels;
}

// The sprite at whole screen pixels per texel, as large as fits the rectangle and centred in it, so
// that it never reaches over what lies beside it.
Rect PixelExact(const Rect& r, RectInt source) {
    constexpr float kFuzz = 1e-3f;
    auto fit = [](float pixels, int texels) {
        float perTexel = pixels / static_cast<float>(texels);
        return (perTexel >= 1.0f ? std::floor(perTexel + kFuzz) : perTexel) * static_cast<float>(texels);
    };
    float width = fit(r.width, source.width);
    float height = fit(r.height, source.height);
    return {std::round(r.x + (r.width - width) * 0.5f), std::round(r.y + (r.height - height) * 0.5f), width,
            height};
}

} // namespace

void Image::SetSliced(SliceBorder border, float texelSize) {
    border_ = border;
    texelSize_ = texelSize;
    sliced_ = true;
}

void Image::Populate(const UiNode& node, UiPainter& painter) const {
    Color tint = DrawColor(node.alpha);
    const Rect& r = node.screenRect;
    if (!sprite_ || !sprite_->texture) {
        painter.Fill(r, tint);
        return;
    }
    const Texture& texture = *sprite_->texture;
    // Sprites count rows from the bottom, the painter from the top.
    RectInt s = sprite_->rect;
    int top = texture.height() - s.y - s.height;
    if (!sliced_) {
        painter.Draw(texture, {s.x, top, s.width, s.height}, PixelExact(r, s), tint);
        return;
    }
    float unitX = WholePixels(texelSize_ * node.placement.scale.x);
    float unitY = WholePixels(texelSize_ * node.placement.scale.y);
    // Borders shrink together when the rectangle is smaller than both of them.
    float fitX = std::min(1.0f, r.width / std::max(1e-3f, (border_.left + border_.right) * unitX));
    float fitY = std::min(1.0f, r.height / std::max(1e-3f, (border_.bottom + border_.top) * unitY));
    float xs[4] = {r.x, r.x + border_.left * unitX * fitX, r.xMax() - border_.right * unitX * fitX, r.xMax()};
    float ys[4] = {r.y, r.y + border_.bottom * unitY * fitY, r.yMax() - border_.top * unitY * fitY, r.yMax()};
    int sx[4] = {s.x, s.x + border_.left, s.x + s.width - border_.right, s.x + s.width};
    // Source rows from the top: the top border first.
    int sy[4] = {top + s.height, top + s.height - border_.bottom, top + border_.top, top};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            RectInt source{sx[column], sy[row + 1], sx[column + 1] - sx[column], sy[row] - sy[row + 1]};
            Rect target{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            painter.Draw(texture, source, target, tint);
        }
    }
}

} // namespace engine
