#pragma once

#include <string>
#include <string_view>

namespace quorvale {

// The shop's texts with their values put in, in the current display language.
class ShopTexts {
public:
    // The text of `key` with every "{0}" replaced by `value`.
    static std::string WithValue(std::string_view key, std::string_view value);
    // The success dialog's message for a reward of `amount` coins.
    static std::string SuccessMessage(int amount);
};

} // namespace quorvale
