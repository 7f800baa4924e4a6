/*
 * Runs one dialog through two states by rebinding its single buy button. Show fills in the texts
 * and pictures and binds the purchase; a press runs the caller's tryToBuy and then either hides
 * the dialog or swaps in the offer of more coins, whose button leads to the shop scene. Labels,
 * pictures and the button are weak handles, and one that is gone is skipped.
 */
#include "game/menu/BuyDialogController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/MenuText.h"
#include "game/menu/SceneTransition.h"
#include "game/persistence/UserData.h"
#include "game/ui/common/Loc.h"

#include <utility>

namespace quorvale {

void BuyDialogController::Show(const std::string& title, const std::string& message,
                               const engine::Image* imageComponent, int price, TryToBuy tryToBuy,
                               PurchaseType type) {
    if (engine::Text* label = titleText.get()) {
        label->SetText(title);
    }
    if (engine::Text* label = messageText.get()) {
        label->SetText(message);
    }
    if (engine::Image* picture = image.get()) {
        if (imageComponent != nullptr) {
            // A source without a sprite clears the picture, or the one from an earlier Show would
            // stay visible.
            if (imageComponent->sprite()) {
                picture->SetSprite(*imageComponent->sprite());
            } else {
                picture->ClearSprite();
            }
            const auto* from = imageComponent->gameObject().GetComponent<engine::RectTransform>();
            auto* to = picture->gameObject().GetComponent<engine::RectTransform>();
            if (from != nullptr && to != nullptr) {
                to->SetSize(from->size());
            }
        }
        picture->gameObject().SetActive(imageComponent != nullptr);
    }
    if (engine::Image* coin = coinImage.get()) {
        coin->SetSprite(coinSprite);
    }
    if (engine::Text* label = priceText.get()) {
        label->SetText(Loc::FormatNumber(price, 0));
        // Zero means the designed size has not been taken yet. The first Show reads it before an
        // offer can change the label, and later ones write it back.
        if (initialPriceTextSize != 0.0f) {
            label->SetFontSize(initialPriceTextSize);
        } else {
            initialPriceTextSize = label->fontSize();
        }
    }
    // The lambda owns its copies, because the click comes after Show has returned.
    BindBuyButton(
        [this, tryToBuy = std::move(tryToBuy), type, price] { OnBuyButton(tryToBuy, type, price); });
    DialogController::Show();
}

void BuyDialogController::OnBuyButton(const TryToBuy& tryToBuy, PurchaseType type, int price) {
    PlayClickSound();
    // An empty tryToBuy counts as a purchase that did not happen and leads to the offer.
    if (tryToBuy && tryToBuy()) {
        HideAndPlayClickSound();
        return;
    }
    ShowGetCoinsOffer(type, price);
}

void BuyDialogController::ShowGetCoinsOffer(PurchaseType type, int price) {
    const int coins = UserData::Get().coins;
    const char* key =
        type == PurchaseType::UPGRADE ? "menu_text_upgrade_not_enough_coins" : "menu_text_not_enough_coins";
    if (engine::Text* label = messageText.get()) {
        // The message gets the price and the gap: a price of 500 with 320 coins gives 500 and 180.
        // The subtraction is done in 64 bits so that it cannot overflow.
        label->SetText(
            FillPlaceholders(Loc::Get(key), {Loc::FormatNumber(price, 0),
                                             Loc::FormatNumber(static_cast<int64_t>(price) - coins, 0)}));
    }
    if (engine::Image* coin = coinImage.get()) {
        coin->SetSprite(moreCoinsSprite);
    }
    if (engine::Text* label = priceText.get()) {
        label->SetText(Loc::Get("menu_button_more_coins"));
        label->SetFontSize(moreCoinsPriceTextSize);
    }
    BindBuyButton([this] { OnGetCoinsButton(); });
}

void BuyDialogController::OnGetCoinsButton() {
    PlayClickSound();
    HideAndPlayClickSound();
    if (SceneTransition* transition = SceneTransition::Get()) {
        transition->TransitionToScene("Shop");
    }
}

void BuyDialogController::BindBuyButton(std::function<void()> listener) {
    if (engine::Button* button = buyButton.get()) {
        // Without this, listeners would pile up and one press would run the old purchase as well
        // as the new action.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(*this, std::move(listener));
    }
}

} // namespace quorvale
