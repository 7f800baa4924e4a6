/*
 * Breaks text into lines in one forward pass, greedily filling each line. The pass remembers the
 * latest place where the line may break and goes back to it when a glyph no longer fits. Each
 * finished line is measured by MeasureText, so its stored width leaves out trailing blanks.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Font.h"

namespace engine {

int MeasureText(const std::u32string& text, const Font& font, size_t begin, size_t end) {
    while (end > begin && (text[end - 1] == U' ' || text[end - 1] == U'\t')) {
        --end;
    }
    int width = 0;
    for (size_t i = begin; i < end; ++i) {
        width += font.Find(text[i]).advance;
    }
    // The last glyph needs no gap after it.
    return end > begin ? width - 1 : 0;
}

std::vector<TextLine> LayoutText(const std::u32string& text, const Font& font, float maxWidth, bool wrap) {
    constexpr size_t kNone = std::u32string::npos;
    std::vector<TextLine> lines;
    auto finish = [&](size_t begin, size_t end) {
        lines.push_back({begin, end, MeasureText(text, font, begin, end)});
    };
    size_t start = 0;
    // Where the current line may end and the next one begin, if it has to wrap.
    size_t breakEnd = kNone;
    size_t breakNext = kNone;
    int width = 0;
    bool wrapped = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c == U'\n' || c == U'\r') {
            finish(start, i);
            // CR LF is one break.
            if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') {
                ++i;
            }
            start = i + 1;
            breakEnd = breakNext = kNone;
            width = 0;
            wrapped = false;
            continue;
        }
        int advance = font.Find(c).advance;
        bool blank = c == U' ' || c == U'\t';
        // The gap after the last glyph is not counted: two glyphs of advance 6 fit a width of 11.
        // Requiring i > start gives each line at least one glyph, however narrow the width.
        if (wrap && !blank && i > start && static_cast<float>(width + advance - 1) > maxWidth) {
            if (breakNext != kNone) {
                finish(start, breakEnd);
                start = breakNext;
            } else {
                finish(start, i);
                start = i;
            }
            breakEnd = breakNext = kNone;
            width = 0;
            wrapped = true;
            // The glyphs between the new start and i were already passed, so they are measured
            // again. When "ab cd" overflows at d, the new line starts at c and the width becomes
            // c's advance.
            for (size_t k = start; k < i; ++k) {
                width += font.Find(text[k]).advance;
            }
        }
        if (blank) {
            // Only the first blank of a run sets the end, so "a  b" ends its line at 1 and resumes
            // at 3.
            if (i == start || (text[i - 1] != U' ' && text[i - 1] != U'\t')) {
                breakEnd = i;
            }
            breakNext = i + 1;
            if (i == start && wrapped) {
                // A wrapped line does not start with the spaces it wrapped at.
                start = i + 1;
                breakEnd = breakNext = kNone;
                continue;
            }
        } else if (c == U'-') {
            // The hyphen stays on the line it ends.
            breakEnd = i + 1;
            breakNext = i + 1;
        }
        width += advance;
    }
    // The rest becomes a line even when empty, so empty text gives one line and a final line break
    // adds an empty one.
    finish(start, text.size());
    return lines;
}

} // namespace engine
