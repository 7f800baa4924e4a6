#include "game/scenes/BuyDialogLayout.h"

#include "assets/Palette.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/BuyDialogController.h"
#include "game/scenes/MenuCardsArt.h"
#include "game/scenes/MenuDialogsLayout.h"
#include "game/ui/common/UiKit.h"

namespace quorvale {
namespace {

using engine::RectTransform;
using engine::Vec2;

constexpr Vec2 kPanelSize{1240.0f, 900.0f};
// Smaller than the other dialogs' titles: the long upgrade names fit in one line in German too.
constexpr float kTitleSize = 60.0f;
constexpr float kMessageSize = 40.0f;
constexpr float kPriceSize = 64.0f;
// "COINS ERHALTEN" fits the buy button beside the symbol at this size.
constexpr float kOfferSize = 44.0f;
constexpr Vec2 kBuyButtonSize{600.0f, 140.0f};
constexpr float kCoinSymbolSize = 96.0f;
// Halfway between the title's foot and the message's head, so even a map picture clears both.
constexpr float kPictureCentreBelowTop = 322.0f;

} // namespace

BuyDialogController& AddBuyDialog(engine::Transform& holder) {
    auto& dialog = AddDialog<BuyDialogController>(holder, "BuyDialog", kPanelSize);
    engine::Transform& panel = DialogPanel(dialog);
    dialog.titleText.get()->SetFontSize(kTitleSize);

    // The opener gives the picture its sprite and size; whatever its size, it stays centred between
    // the title and the message.
    RectTransform& picture =
        ui::Element(panel, "Image",
                    {.anchor = {0.5f, 1.0f}, .position = {0, -kPictureCentreBelowTop}, .size = {240, 240}});
    auto& image = picture.gameObject().AddComponent<engine::Image>();
    image.SetRaycastTarget(false);
    dialog.image = &image;

    dialog.messageText = &AddDialogText(panel, "MessageText", -kPanelSize.y / 2 + 310, {1080, 170},
                                        kMessageSize, palette::kIce);
    dialog.messageText.get()->SetFontStyle(engine::FontStyle::Plain);

    RectTransform& buy = ui::Element(
        panel, "BuyButton",
        {.anchor = {0.5f, 0.0f}, .pivot = {0.5f, 0.0f}, .position = {0, 50}, .size = kBuyButtonSize});
    ui::AddBlock(buy, {.face = palette::kTeal});
    dialog.buyButton = &buy.gameObject().AddComponent<engine::Button>();
    RectTransform& coin = ui::Element(
        buy.transform(), "CoinImage",
        {.anchor = {0.0f, 0.5f}, .position = {90, 0}, .size = {kCoinSymbolSize, kCoinSymbolSize}});
    auto& coinImage = coin.gameObject().AddComponent<engine::Image>(CardIcon(CardIconId::COIN));
    coinImage.SetRaycastTarget(false);
    dialog.coinImage = &coinImage;
    dialog.coinSprite = CardIcon(CardIconId::COIN);
    dialog.moreCoinsSprite = CardIcon(CardIconId::MORE_COINS);
    RectTransform& price = ui::Filled(buy.transform(), "PriceText").Stretch(150, 0, 20, 0);
    dialog.priceText = &ui::AddText(price.gameObject(), "",
                                    {.size = kPriceSize,
                                     .color = palette::kWhite,
                                     .horizontal = engine::HorizontalOverflow::Overflow,
                                     .catchesPointers = false});
    dialog.moreCoinsPriceTextSize = kOfferSize;
    return dialog;
}

} // namespace quorvale
