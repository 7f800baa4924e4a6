#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "game/menu/DialogController.h"
#include "game/menu/PurchaseType.h"

#include <functional>
#include <string>

namespace engine {
class Image;
}

namespace quorvale {

// Sells a hero, a map or an upgrade for coins. When the coins do not reach the price, the same
// dialog turns into an offer that leads to the shop; every Show starts over with the offer to buy.
class BuyDialogController : public DialogController {
public:
    // Yields true when the purchase happened.
    using TryToBuy = std::function<bool()>;

    engine::Weak<engine::Text> messageText;
    engine::Weak<engine::Image> image;
    engine::Weak<engine::Image> coinImage;
    engine::Sprite coinSprite;
    engine::Sprite moreCoinsSprite;
    engine::Weak<engine::Button> buyButton;
    engine::Weak<engine::Text> priceText;
    // The price label's designed size, taken at the first show, so the offer's smaller label can
    // be undone.
    float initialPriceTextSize = 0.0f;
    float moreCoinsPriceTextSize = 25.0f;

    // `imageComponent` lends its picture and size; without one the dialog shows no picture.
    void Show(const std::string& title, const std::string& message, const engine::Image* imageComponent,
              int price, TryToBuy tryToBuy, PurchaseType type);

private:
    using DialogController::Show;
    void OnBuyButton(const TryToBuy& tryToBuy, PurchaseType type, int price);
    void ShowGetCoinsOffer(PurchaseType type, int price);
    void OnGetCoinsButton();
    void BindBuyButton(std::function<void()> listener);
};

} // namespace quorvale
