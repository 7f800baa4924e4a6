#include "game/scenes/BuyDialogLayout.h"

#include "assets/Palette.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/BuyDialogController.h"
#include "game/scenes/MenuCardsArt.h"
#include "game/ui/common/UiKit.h"

#include <string>

namespace quorvale {
namespace {

using engine::RectTransform;
using engine::Transform;
using engine::Vec2;

constexpr Vec2 kPanelSize{1160.0f, 900.0f};
constexpr float kTitleSize = 56.0f;
constexpr float kMessageSize = 40.0f;
constexpr float kPriceSize = 64.0f;
// "COINS ERHALTEN" fits the buy button beside the symbol at this size.
constexpr float kOfferSize = 44.0f;
constexpr Vec2 kBuyButtonSize{600.0f, 140.0f};
constexpr float kCoinSymbolSize = 96.0f;

engine::Text& DialogText(Transform& parent, const std::string& name, const ui::Place& place, float size,
                         engine::Color color, engine::FontStyle font) {
    RectTransform& rect = ui::Element(parent, name, place);
    return ui::AddText(rect.gameObject(), "",
                       {.size = size, .color = color, .font = font, .catchesPointers = false});
}

engine::Button& CloseButton(Transform& panel) {
    RectTransform& rect =
        ui::Element(panel, "CloseButton",
                    {.anchor = {1.0f, 1.0f}, .position = {-20.0f, -20.0f}, .size = {120.0f, 120.0f}});
    ui::AddBlock(rect, {.face = palette::kRed});
    return ui::AddButton(rect, "X", {.size = 64.0f, .color = palette::kWhite, .catchesPointers = false});
}

} // namespace

BuyDialogController& AddBuyDialog(Transform& holder) {
    RectTransform& dialog = ui::Filled(holder, "BuyDialog");
    dialog.gameObject().SetActive(false);
    auto& controller = dialog.gameObject().AddComponent<BuyDialogController>();

    RectTransform& outside = ui::Filled(dialog.transform(), "ClickOutside");
    outside.gameObject().AddComponent<engine::Image>(palette::WithAlpha(palette::kNight, 0.7f));
    controller.clickOutsideButton = &outside.gameObject().AddComponent<engine::Button>();

    RectTransform& panel = ui::Element(dialog.transform(), "Panel", {.size = kPanelSize});
    ui::AddPanel(panel.gameObject(), {.color = palette::kIndigo, .texel = 8.0f});
    Transform& face = panel.transform();
    controller.closeButton = &CloseButton(face);
    controller.titleText =
        &DialogText(face, "Title", {.anchor = {0.5f, 1.0f}, .position = {0, -90}, .size = {1040, 100}},
                    kTitleSize, palette::kYellow, engine::FontStyle::Pixel);

    RectTransform& picture = ui::Element(
        face, "Image",
        {.anchor = {0.5f, 1.0f}, .pivot = {0.5f, 1.0f}, .position = {0, -160}, .size = {280, 280}});
    auto& image = picture.gameObject().AddComponent<engine::Image>();
    image.SetRaycastTarget(false);
    controller.image = &image;

    controller.messageText =
        &DialogText(face, "Message", {.anchor = {0.5f, 0.0f}, .position = {0, 300}, .size = {1000, 170}},
                    kMessageSize, palette::kWhite, engine::FontStyle::Plain);

    RectTransform& buy = ui::Element(
        face, "BuyButton",
        {.anchor = {0.5f, 0.0f}, .pivot = {0.5f, 0.0f}, .position = {0, 50}, .size = kBuyButtonSize});
    ui::AddBlock(buy, {.face = palette::kTeal});
    controller.buyButton = &buy.gameObject().AddComponent<engine::Button>();
    RectTransform& coin = ui::Element(
        buy.transform(), "CoinImage",
        {.anchor = {0.0f, 0.5f}, .position = {90, 0}, .size = {kCoinSymbolSize, kCoinSymbolSize}});
    auto& coinImage = coin.gameObject().AddComponent<engine::Image>(MenuIcon(MenuIconId::COIN));
    coinImage.SetRaycastTarget(false);
    controller.coinImage = &coinImage;
    controller.coinSprite = MenuIcon(MenuIconId::COIN);
    controller.moreCoinsSprite = MenuIcon(MenuIconId::MORE_COINS);
    controller.priceText =
        &DialogText(buy.transform(), "PriceText",
                    {.anchor = {0.0f, 0.5f}, .pivot = {0.0f, 0.5f}, .position = {160, 0}, .size = {420, 120}},
                    kPriceSize, palette::kWhite, engine::FontStyle::Pixel);
    controller.moreCoinsPriceTextSize = kOfferSize;
    return controller;
}

} // namespace quorvale
