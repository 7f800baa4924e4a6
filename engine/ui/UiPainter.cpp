/*
 * Cuts textured rectangles at the clip rectangle and appends them to the draw list as quads. Draw
 * rounds the edges and flips y, then has SplitAxis divide columns and rows separately. Each pair
 * of a column and a row makes one quad, so a rectangle gives at most nine.
 */
#include "engine/ui/UiPainter.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A run of texels drawn over a span of target pixels, along one axis.
struct Piece {
    int source;
    int length;
    float from;
    float to;
};

// Splits one axis of a quad at the visible span [v0, v1]; at most three pieces.
int SplitAxis(float t0, float t1, int s0, int n, float v0, float v1, Piece out[3]) {
    // Target pixels per texel; the division needs n above zero, which Draw checks first.
    float k = (t1 - t0) / static_cast<float>(n);
    // Neighbouring pieces take their shared edge from here, so they meet without a gap or overlap.
    auto at = [&](int texel) { return std::round(t0 + static_cast<float>(texel - s0) * k); };
    if (v0 <= t0 && v1 >= t1) {
        out[0] = {s0, n, t0, t1};
        return 1;
    }
    // Absorbs float error, so a cut that falls on a texel edge does not produce a sliver of the
    // next texel.
    constexpr float kFuzz = 1e-4f;
    float f0 = static_cast<float>(s0) + (v0 - t0) / k;
    float f1 = static_cast<float>(s0) + (v1 - t0) / k;
    int i0 = static_cast<int>(std::floor(f0 + kFuzz));
    int i1 = static_cast<int>(std::ceil(f1 - kFuzz));
    if (i1 - i0 <= 1) {
        out[0] = {i0, 1, v0, v1};
        return 1;
    }
    int count = 0;
    int start = i0;
    int end = i1;
    // Example: 4 texels over 0..40, visible 15..38, give f0 = 1.5 and f1 = 3.8. Texel 1 covers
    // 15..20, texel 2 covers 20..30 and texel 3 covers 30..38.
    if (f0 - static_cast<float>(i0) > kFuzz) {
        out[count++] = {i0, 1, v0, at(i0 + 1)};
        start = i0 + 1;
    }
    bool trailing = static_cast<float>(i1) - f1 > kFuzz;
    if (trailing) {
        end = i1 - 1;
    }
    if (end > start) {
        out[count++] = {start, end - start, at(start), at(end)};
    }
    if (trailing) {
        out[count++] = {i1 - 1, 1, at(i1 - 1), v1};
    }
    return count;
}

} // namespace

const std::shared_ptr<Texture>& UiPainter::WhiteTexture() {
    static const std::shared_ptr<Texture> white = Texture::Solid(1, 1, Texture::Pack(255, 255, 255));
    return white;
}

void UiPainter::Fill(const Rect& screen, Color color) {
    Draw(*WhiteTexture(), {0, 0, 1, 1}, screen, color);
}

void UiPainter::Draw(const Texture& texture, RectInt source, const Rect& screen, Color color) {
    if (source.width <= 0 || source.height <= 0 || color.a <= 0.0f) {
        return;
    }
    // Everything from here on counts from the top left, as the draw list does.
    float x0 = std::round(screen.x);
    float x1 = std::round(screen.xMax());
    float y0 = std::round(screenHeight_ - screen.yMax());
    float y1 = std::round(screenHeight_ - screen.y);
    float cx0 = std::max(x0, std::round(clip_.x));
    float cx1 = std::min(x1, std::round(clip_.xMax()));
    float cy0 = std::max(y0, std::round(screenHeight_ - clip_.yMax()));
    float cy1 = std::min(y1, std::round(screenHeight_ - clip_.y));
    // Leaving here on empty spans also keeps SplitAxis from dividing by a zero scale.
    if (x1 <= x0 || y1 <= y0 || cx1 <= cx0 || cy1 <= cy0) {
        return;
    }
    Piece columns[3];
    Piece rows[3];
    int columnCount = SplitAxis(x0, x1, source.x, source.width, cx0, cx1, columns);
    int rowCount = SplitAxis(y0, y1, source.y, source.height, cy0, cy1, rows);
    for (int r = 0; r < rowCount; ++r) {
        for (int c = 0; c < columnCount; ++c) {
            // When texels are smaller than a pixel, rounding can leave a piece with no width or
            // height.
            if (columns[c].to <= columns[c].from || rows[r].to <= rows[r].from) {
                continue;
            }
            DrawQuad quad;
            // The quad takes the texture's address, so the texture must outlive the use of the
            // draw list.
            quad.texture = &texture;
            quad.source = {columns[c].source, rows[r].source, columns[c].length, rows[r].length};
            quad.target = {columns[c].from, rows[r].from, columns[c].to - columns[c].from,
                           rows[r].to - rows[r].from};
            quad.color = color;
            out_.quads.push_back(quad);
        }
    }
}

} // namespace engine
