#include "game/shop/ShopTexts.h"

#include "game/ui/common/Loc.h"

namespace quorvale {

std::string ShopTexts::WithValue(std::string_view key, std::string_view value) {
    static constexpr std::string_view kPlaceholder = "{0}";
    std::string text = Loc::Get(key);
    for (size_t at = text.find(kPlaceholder); at != std::string::npos;
         at = text.find(kPlaceholder, at + value.size())) {
        text.replace(at, kPlaceholder.size(), value);
    }
    return text;
}

std::string ShopTexts::SuccessMessage(int amount) {
    return WithValue("shop_text_success_message", Loc::FormatNumber(amount, 0));
}

} // namespace quorvale
