/*
 * Turns a UTF-8 string into wrapped lines of tinted glyph quads. Setting the text decodes it once
 * into code points; drawing then wraps those to the node's rectangle, cuts off lines that don't
 * fit and places glyph after glyph. The line count and preferred height wrap again from the
 * object's own RectTransform, so they can be asked for outside drawing. Both paths take their
 * pixels per texel from the same function, since that sets how many texels fit in a line.
 */
#include "engine/ui/Text.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/Utf8.h"

#include <cmath>

namespace engine {
namespace {

UiPlacement PlacementOf(const Component& c) {
    const RectTransform* rect = c.gameObject().GetComponent<RectTransform>();
    return rect != nullptr ? rect->Placement() : UiPlacement{};
}

// Relies on TextAnchor listing three columns per row, top row first: MiddleRight is 5, so column 2
// and row 1.
int Column(TextAnchor a) {
    return static_cast<int>(a) % 3;
}
int Row(TextAnchor a) {
    return static_cast<int>(a) / 3;
}

} // namespace

Text::Text() {
    SetRaycastTarget(false);
}

Text::Text(std::string text, float fontSize, FontStyle style) : fontSize_(fontSize), style_(style) {
    SetRaycastTarget(false);
    SetText(std::move(text));
}

// The string and its code points must change together, because layout and drawing read only the
// latter.
void Text::SetText(std::string text) {
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    codePoints_ = DecodeUtf8(text_);
}

Vec2 Text::TexelPixels(Vec2 scale) const {
    // Font size 40 gives 4 canvas units per texel: at scale 0.6 that is 2.4 pixels, snapped to 2,
    // while at scale 0.2 the 0.8 stays as it is.
    auto snap = [](float pixels) { return pixels >= 1.0f ? std::round(pixels) : pixels; };
    float texel = fontSize_ / static_cast<float>(Font::kEmTexels);
    return {snap(texel * std::fabs(scale.x)), snap(texel * std::fabs(scale.y))};
}

int Text::LineCount() const {
    UiPlacement p = PlacementOf(*this);
    Vec2 px = TexelPixels(p.scale);
    if (px.x <= 0.0f) {
        return 0;
    }
    float width = p.screenRect().width / px.x;
    return static_cast<int>(
        LayoutText(codePoints_, Font::Get(style_), width, horizontal_ == HorizontalOverflow::Wrap).size());
}

float Text::PreferredHeight() const {
    UiPlacement p = PlacementOf(*this);
    Vec2 px = TexelPixels(p.scale);
    if (p.scale.y == 0.0f) {
        return 0.0f;
    }
    // Dividing by the scale turns snapped pixels back into canvas units: two lines at size 40 and
    // scale 0.6 need 2 x 11 x 2 / 0.6, about 73, not 88.
    return static_cast<float>(LineCount()) * Font::kLineTexels * lineSpacing_ * px.y / std::fabs(p.scale.y);
}

Text::Arrangement Text::Arrange(const UiNode& node) const {
    Arrangement a;
    a.texelPixels = TexelPixels(node.placement.scale);
    if (codePoints_.empty() || a.texelPixels.x <= 0.0f || a.texelPixels.y <= 0.0f) {
        return a;
    }
    const Rect& r = node.screenRect;
    a.lines = LayoutText(codePoints_, Font::Get(style_), r.width / a.texelPixels.x,
                         horizontal_ == HorizontalOverflow::Wrap);
    float lineHeight = std::round(Font::kLineTexels * lineSpacing_ * a.texelPixels.y);
    a.shown = a.lines.size();
    if (vertical_ == VerticalOverflow::Truncate && lineHeight > 0.0f) {
        // The half pixel keeps a line that misses by a fraction: 87.6 pixels still hold two lines
        // of 44.
        a.shown = std::min(a.shown, static_cast<size_t>(std::floor((r.height + 0.5f) / lineHeight)));
    }
    return a;
}

void Text::Populate(const UiNode& node, UiPainter& painter) const {
    const Arrangement arrangement = Arrange(node);
    if (arrangement.lines.empty()) {
        return;
    }
    const Vec2 px = arrangement.texelPixels;
    const std::vector<TextLine>& lines = arrangement.lines;
    const size_t shown = arrangement.shown;
    const Font& font = Font::Get(style_);
    const Rect& r = node.screenRect;
    // Must equal the line height in Arrange, which decided how many lines are shown.
    float lineHeight = std::round(Font::kLineTexels * lineSpacing_ * px.y);
    float blockHeight = static_cast<float>(shown) * lineHeight;
    // Screen y grows upwards, so this is the block's upper edge and later lines subtract from it.
    float top = Row(alignment_) == 0   ? r.yMax()
                : Row(alignment_) == 1 ? r.yMax() - std::round((r.height - blockHeight) * 0.5f)
                                       : r.y + blockHeight;
    Color tint = DrawColor(node.alpha);
    for (size_t l = 0; l < shown; ++l) {
        const TextLine& line = lines[l];
        float lineWidth = static_cast<float>(line.width) * px.x;
        float x = Column(alignment_) == 0   ? r.x
                  : Column(alignment_) == 1 ? r.x + std::round((r.width - lineWidth) * 0.5f)
                                            : r.xMax() - lineWidth;
        x = std::round(x);
        float glyphTop = std::round(top) - static_cast<float>(l) * lineHeight - Font::kLineTopTexels * px.y;
        for (size_t i = line.begin; i < line.end; ++i) {
            const Font::Glyph& glyph = font.Find(codePoints_[i]);
            // Blanks have no ink to draw but still advance x below.
            if (glyph.source.width > 0) {
                float height = static_cast<float>(glyph.source.height) * px.y;
                painter.Draw(font.texture(), glyph.source,
                             {x, glyphTop - height, static_cast<float>(glyph.source.width) * px.x, height},
                             tint);
            }
            x += static_cast<float>(glyph.advance) * px.x;
        }
    }
}

} // namespace engine
