#pragma once

#include <string>

namespace quorvale {

// The shop's texts with their values put in, in the current display language.
class ShopTexts {
public:
    // The invitation the share sheet carries, with the game's share link.
    static std::string ShareMessage();
    // The success dialog's message for a reward of `amount` coins.
    static std::string SuccessMessage(int amount);
};

} // namespace quorvale
