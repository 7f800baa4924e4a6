/*
 * Writes a whole number from its last digit to its first, then reverses the text and appends the
 * fraction zeros.
 */
#include "game/ui/common/NumberCulture.h"

#include <algorithm>

namespace quorvale {

std::string NumberCulture::Format(int64_t number, int decimals) const {
    // The magnitude as unsigned, so that the most negative number has one too.
    uint64_t magnitude = number < 0 ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
    std::string text;
    int digits = 0;
    do {
        // Counts from the right, and only before a further digit, so 123 gets no separator. In
        // English, -1234567 is built as "765,432,1-" and reversed to "-1,234,567"; two decimals
        // then add ".00".
        if (digits > 0 && digits % 3 == 0) {
            text += groupSeparator_;
        }
        text += static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
        ++digits;
    } while (magnitude != 0);
    if (number < 0) {
        text += '-';
    }
    std::reverse(text.begin(), text.end());
    if (decimals > 0) {
        text += decimalMark_;
        text.append(static_cast<size_t>(decimals), '0');
    }
    return text;
}

} // namespace quorvale
