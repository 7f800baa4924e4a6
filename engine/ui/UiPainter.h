#pragma once

#include "engine/core/Math.h"

#include <memory>

namespace engine {

struct DrawList;
class Texture;

// Turns UI rectangles in screen pixels (origin bottom left) into the draw list's quads. Edges are
// rounded to whole pixels, and quads are cut at the clip rectangle of the masks on the CPU: a cut
// through a texel draws that texel alone into the visible part, so nearest-neighbour art stays
// exact on every backend.
class UiPainter {
public:
    UiPainter(DrawList& out, float screenHeight) : out_(out), screenHeight_(screenHeight) {}

    void SetClip(const Rect& clip) { clip_ = clip; }
    // `source` is in texture pixels from the texture's top-left corner.
    void Draw(const Texture& texture, RectInt source, const Rect& screen, Color color);
    // A solid rectangle.
    void Fill(const Rect& screen, Color color);

    // One white pixel, the texture of untextured images.
    static const std::shared_ptr<Texture>& WhiteTexture();

private:
    DrawList& out_;
    float screenHeight_;
    Rect clip_{-1e9f, -1e9f, 2e9f, 2e9f};
};

} // namespace engine
