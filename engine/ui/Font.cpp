#include "engine/ui/Font.h"

#include "engine/ui/PixelFontGlyphs.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace engine {
namespace {

constexpr int kColumns = 16;
constexpr int kCellWidth = 8;
constexpr int kCellHeight = kGlyphRowCount;
constexpr int kSourceWidth = 5;

using Bitmap = std::vector<std::vector<bool>>;

Bitmap Parse(const char* rows) {
    Bitmap bitmap(kGlyphRowCount, std::vector<bool>(kSourceWidth, false));
    int row = 1;
    if (*rows == '^') {
        row = 0;
        ++rows;
    }
    int column = 0;
    for (const char* c = rows; *c != '\0' && row < kGlyphRowCount; ++c) {
        if (*c == '|') {
            ++row;
            column = 0;
        } else {
            if (column < kSourceWidth) {
                bitmap[row][column] = *c == '#';
            }
            ++column;
        }
    }
    return bitmap;
}

// Widens every stroke by one texel to the right.
Bitmap Embolden(const Bitmap& thin) {
    Bitmap bold(kGlyphRowCount, std::vector<bool>(kSourceWidth + 1, false));
    for (int y = 0; y < kGlyphRowCount; ++y) {
        for (int x = 0; x < kSourceWidth; ++x) {
            if (thin[y][x]) {
                bold[y][x] = true;
                bold[y][x + 1] = true;
            }
        }
    }
    return bold;
}

} // namespace

const Font& Font::Get(FontStyle style) {
    static const Font pixel(FontStyle::Pixel);
    static const Font plain(FontStyle::Plain);
    return style == FontStyle::Plain ? plain : pixel;
}

Font::Font(FontStyle style) {
    auto glyphs = PixelFontGlyphs();
    int rows = (static_cast<int>(glyphs.size()) + kColumns - 1) / kColumns;
    int width = kColumns * kCellWidth;
    int height = rows * kCellHeight;
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, 0);
    const uint32_t ink = Texture::Pack(255, 255, 255, 255);
    int index = 0;
    for (const GlyphRows& source : glyphs) {
        Bitmap bitmap = Parse(source.rows);
        if (style == FontStyle::Pixel) {
            bitmap = Embolden(bitmap);
        }
        int first = static_cast<int>(bitmap[0].size());
        int last = -1;
        for (const auto& row : bitmap) {
            for (int x = 0; x < static_cast<int>(row.size()); ++x) {
                if (row[x]) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        int cellX = index % kColumns * kCellWidth;
        int cellY = index / kColumns * kCellHeight;
        int inkWidth = last - first + 1;
        for (int y = 0; y < kGlyphRowCount; ++y) {
            for (int x = 0; x < inkWidth; ++x) {
                if (bitmap[y][first + x]) {
                    pixels[static_cast<size_t>(cellY + y) * width + cellX + x] = ink;
                }
            }
        }
        glyphs_[source.codePoint] = {{cellX, cellY, inkWidth, kGlyphRowCount}, inkWidth + 1};
        ++index;
    }
    int spaceAdvance = style == FontStyle::Pixel ? 4 : 3;
    glyphs_[U' '] = {{}, spaceAdvance};
    glyphs_[U'\t'] = {{}, spaceAdvance * 4};
    glyphs_[U'\u00A0'] = {{}, spaceAdvance};
    missing_ = glyphs_.at(U'\uFFFD');
    texture_ = Texture::Create(width, height, std::move(pixels));
}

const Font::Glyph& Font::Find(char32_t codePoint) const {
    auto it = glyphs_.find(codePoint);
    return it == glyphs_.end() ? missing_ : it->second;
}

} // namespace engine
