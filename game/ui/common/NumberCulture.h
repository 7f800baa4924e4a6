#pragma once

#include <cstdint>
#include <string>

namespace quorvale {

// How numbers are written for the player in one display language: a leading "-", digits grouped
// by three, then the fraction digits.
class NumberCulture {
public:
    static NumberCulture English() { return NumberCulture(',', '.'); }
    static NumberCulture German() { return NumberCulture('.', ','); }

    // A whole number with that many fraction digits, all of them zero.
    std::string Format(int64_t number, int decimals) const;

    char groupSeparator() const { return groupSeparator_; }
    char decimalMark() const { return decimalMark_; }

private:
    NumberCulture(char groupSeparator, char decimalMark)
        : groupSeparator_(groupSeparator), decimalMark_(decimalMark) {}

    char groupSeparator_;
    char decimalMark_;
};

} // namespace quorvale
