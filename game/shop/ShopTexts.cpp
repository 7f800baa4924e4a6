/*
 * Looks up each message through Loc and fills its placeholders with the share link or with the
 * formatted amount.
 */
#include "game/shop/ShopTexts.h"

#include "game/core/Constants.h"
#include "game/menu/MenuText.h"
#include "game/ui/common/Loc.h"

namespace quorvale {

std::string ShopTexts::ShareMessage() {
    return FillPlaceholders(Loc::Get("shop_text_share_message"), {Constants::APP_SHARE_URL});
}

std::string ShopTexts::SuccessMessage(int amount) {
    return FillPlaceholders(Loc::Get("shop_text_success_message"), {Loc::FormatNumber(amount, 0)});
}

} // namespace quorvale
