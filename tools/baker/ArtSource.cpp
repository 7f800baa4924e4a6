/*
 * Turns a text drawing into one sheet of frames coloured from a palette. BakeArt first collects
 * the rows of each frame and checks their width and characters, then checks that there is a frame
 * and that each is complete, and only then sizes and fills the image. Bad input therefore returns
 * false with a message and leaves the image untouched, and the drawing loops can index rows and
 * palette without further checks.
 */
#include "tools/baker/ArtSource.h"

#include <sstream>

namespace baker {
namespace {

// '.' is transparent; 0-9 then a-v are the 32 palette entries.
int PaletteIndex(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'v') {
        // 'a' is 10 and 'v' is 10 + 21 = 31, the last entry.
        return 10 + (c - 'a');
    }
    return -1;
}

std::string Trim(const std::string& s) {
    // The carriage return is stripped too, or each row of a file with Windows line ends would
    // count one pixel too many.
    size_t a = s.find_first_not_of(" \t\r");
    size_t b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

} // namespace

bool BakeArt(const std::string& text, const Palette& palette, Image& image, std::string& error) {
    int cellWidth = 16;
    int cellHeight = 16;
    int columns = 0;
    std::vector<std::vector<std::string>> frames;
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNumber) + ": " + why;
        return false;
    };
    while (std::getline(in, raw)) {
        ++lineNumber;
        std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream words(line);
        std::string keyword;
        words >> keyword;
        if (keyword == "cell") {
            // Rows are measured against the cell size as they are read, so it must not change once
            // a frame has begun.
            if (!(words >> cellWidth >> cellHeight) || cellWidth <= 0 || cellHeight <= 0 || !frames.empty()) {
                return fail("'cell W H' must come before the first frame");
            }
        } else if (keyword == "columns") {
            // Used only after the whole text is read, so this line may stand anywhere, and the
            // last one wins.
            if (!(words >> columns) || columns <= 0) {
                return fail("'columns N' needs a positive number");
            }
        } else if (keyword == "frame") {
            frames.emplace_back();
        } else {
            if (frames.empty()) {
                return fail("pixels before the first 'frame'");
            }
            if (static_cast<int>(line.size()) != cellWidth) {
                return fail("a row must have " + std::to_string(cellWidth) + " pixels");
            }
            for (char c : line) {
                if (c != '.' && PaletteIndex(c) < 0) {
                    return fail(std::string("unknown pixel '") + c + "'");
                }
            }
            // Checked before the row is added, so the message carries the number of the first
            // surplus line. Missing rows can only be counted after the loop.
            if (static_cast<int>(frames.back().size()) == cellHeight) {
                return fail("a frame must have " + std::to_string(cellHeight) + " rows");
            }
            frames.back().push_back(line);
        }
    }
    if (frames.empty()) {
        return fail("no frame");
    }
    for (size_t f = 0; f < frames.size(); ++f) {
        if (static_cast<int>(frames[f].size()) != cellHeight) {
            error = "frame " + std::to_string(f) + " has " + std::to_string(frames[f].size()) +
                    " rows instead of " + std::to_string(cellHeight);
            return false;
        }
    }
    int count = static_cast<int>(frames.size());
    if (columns <= 0) {
        columns = count;
    }
    // Rounds up: 5 frames in 2 columns need (5 + 1) / 2 = 3 rows, and the unused cell stays
    // transparent.
    int rows = (count + columns - 1) / columns;
    image.width = columns * cellWidth;
    image.height = rows * cellHeight;
    image.pixels.assign(static_cast<size_t>(image.width) * static_cast<size_t>(image.height), 0);
    for (int f = 0; f < count; ++f) {
        // Cells fill rows from the bottom of the image up, as sprites count their pixels.
        int left = (f % columns) * cellWidth;
        // With 5 frames in 2 columns and cells 16 high, frame 0 starts at pixel row 32 and frame 4
        // at row 0. Inside a cell the text rows still run downwards.
        int top = (rows - 1 - f / columns) * cellHeight;
        for (int y = 0; y < cellHeight; ++y) {
            for (int x = 0; x < cellWidth; ++x) {
                int index = PaletteIndex(
                    frames[static_cast<size_t>(f)][static_cast<size_t>(y)][static_cast<size_t>(x)]);
                // Only '.' gives -1 here, and its pixel keeps the 0 it was filled with.
                if (index >= 0) {
                    image.pixels[static_cast<size_t>(top + y) * static_cast<size_t>(image.width) +
                                 static_cast<size_t>(left + x)] = palette[static_cast<size_t>(index)];
                }
            }
        }
    }
    return true;
}

} // namespace baker
