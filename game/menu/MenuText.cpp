/*
 * Fills numbered placeholders in one pass from left to right, so braces inside an inserted value
 * are not expanded again.
 */
#include "game/menu/MenuText.h"

#include <vector>

namespace quorvale {

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string_view> values) {
    const std::vector<std::string_view> args(values);
    std::string filled;
    size_t i = 0;
    while (i < pattern.size()) {
        const size_t close = pattern.find('}', i);
        if (pattern[i] == '{' && close != std::string_view::npos && close > i + 1) {
            const std::string_view digits = pattern.substr(i + 1, close - i - 1);
            size_t index = 0;
            bool numeric = true;
            for (char c : digits) {
                numeric = numeric && c >= '0' && c <= '9';
                index = index * 10 + static_cast<size_t>(c - '0');
            }
            // Other characters make the index meaningless, which is why numeric is tested first.
            // With two values, "{1}" takes the second, while "{2}" and "{x}" are copied as they
            // stand.
            if (numeric && index < args.size()) {
                filled += args[index];
                i = close + 1;
                continue;
            }
        }
        filled += pattern[i];
        ++i;
    }
    return filled;
}

} // namespace quorvale
