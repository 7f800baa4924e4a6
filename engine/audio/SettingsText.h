#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The small text format of the sound and music files: one `key = value` per line, a `#` at the
// start of a line or after a blank starts a comment, blank lines are ignored. Keys are
// case-sensitive; a key may repeat.
class SettingsText {
public:
    struct Line {
        int number = 0;
        std::string key;
        std::string value;
    };

    // Lines that are not `key = value` become problems naming their line; parsing never fails.
    static std::vector<Line> Parse(std::string_view text, std::vector<std::string>& problems);
    // A finite decimal number and nothing else.
    static std::optional<float> ToNumber(std::string_view value);
};

} // namespace engine
