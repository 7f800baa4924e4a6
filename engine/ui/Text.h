#pragma once

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

#include <string>
#include <vector>

namespace engine {

enum class TextAnchor : uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class HorizontalOverflow : uint8_t { Wrap, Overflow };
enum class VerticalOverflow : uint8_t { Truncate, Overflow };

// A label in our pixel font. The text is UTF-8 and may hold line breaks. The font size is in
// canvas units; on the screen a texel covers a whole number of pixels once it is larger than one,
// so the letters stay crisp. Not a raycast target by default.
class Text : public Graphic {
public:
    Text();
    explicit Text(std::string text, float fontSize = 40.0f, FontStyle style = FontStyle::Pixel);

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    FontStyle fontStyle() const { return style_; }
    void SetFontStyle(FontStyle style) { style_ = style; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    HorizontalOverflow horizontalOverflow() const { return horizontal_; }
    void SetHorizontalOverflow(HorizontalOverflow overflow) { horizontal_ = overflow; }
    VerticalOverflow verticalOverflow() const { return vertical_; }
    void SetVerticalOverflow(VerticalOverflow overflow) { vertical_ = overflow; }
    // Line height as a multiple of the font's.
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }

    // Lines as they are drawn in the current rectangle; what truncation hides is included.
    int LineCount() const;
    // Height in canvas units of all lines when wrapped at the current width.
    float PreferredHeight() const;

    // How the text lies in a node's rectangle: its lines as they wrap there, and how many of them
    // are drawn (truncation hides the rest).
    struct Arrangement {
        std::vector<TextLine> lines;
        size_t shown = 0;
        // Screen pixels per texel.
        Vec2 texelPixels;
    };
    Arrangement Arrange(const UiNode& node) const;
    const std::u32string& codePoints() const { return codePoints_; }

    void Populate(const UiNode& node, UiPainter& painter) const override;

private:
    // Screen pixels per texel for a rectangle placed with this scale.
    Vec2 TexelPixels(Vec2 scale) const;

    std::string text_;
    std::u32string codePoints_;
    float fontSize_ = 40.0f;
    FontStyle style_ = FontStyle::Pixel;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalOverflow horizontal_ = HorizontalOverflow::Wrap;
    VerticalOverflow vertical_ = VerticalOverflow::Truncate;
    float lineSpacing_ = 1.0f;
};

} // namespace engine
