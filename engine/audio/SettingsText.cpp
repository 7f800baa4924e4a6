/*
 * Turns a settings text into numbered key and value lines, and a single value into a float. Parse
 * cuts the comment off each line before trimming it, then splits at the first equals sign. A line
 * without a key is reported and skipped, so the lines after it are still read. Values stay text
 * until a caller passes one to ToNumber.
 */
#include "engine/audio/SettingsText.h"

#include "engine/core/Charconv.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

std::string_view Trim(std::string_view s) {
    const char* blanks = " \t\r";
    const size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

// A `#` at the start or after a blank begins a comment; inside a word it is a sharp (`C#5`).
std::string_view WithoutComment(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
            return line.substr(0, i);
        }
    }
    return line;
}

} // namespace

std::vector<SettingsText::Line> SettingsText::Parse(std::string_view text,
                                                    std::vector<std::string>& problems) {
    std::vector<Line> lines;
    int number = 0;
    size_t start = 0;
    // With `<=` the piece after the last newline is read too; an empty text gives one blank line,
    // which is skipped.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        line = Trim(WithoutComment(line));
        if (line.empty()) {
            continue;
        }
        const size_t equals = line.find('=');
        std::string_view key =
            equals == std::string_view::npos ? std::string_view{} : Trim(line.substr(0, equals));
        if (key.empty()) {
            problems.push_back("line " + std::to_string(number) + ": expected `key = value`");
            continue;
        }
        // Only the first `=` splits, so `a = b = c` gives key `a` and value `b = c`. An empty
        // value is kept.
        lines.push_back({number, std::string(key), std::string(Trim(line.substr(equals + 1)))});
    }
    return lines;
}

std::optional<float> SettingsText::ToNumber(std::string_view value) {
    // FloatFromChars refuses a plus sign, so one is dropped here.
    if (!value.empty() && value.front() == '+') {
        value.remove_prefix(1);
    }
    float number = 0.0f;
    auto [end, error] = FloatFromChars(value.data(), value.data() + value.size(), number);
    // Stopping early means trailing text, as in `1.5s`. from_chars accepts `inf` and `nan`, hence
    // the finite test.
    if (error != std::errc{} || end != value.data() + value.size() || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

} // namespace engine
