#include "game/scenes/MenuCards.h"

#include "assets/Palette.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SnapCarousel.h"
#include "engine/ui/Text.h"
#include "game/core/HeroId.h"
#include "game/core/MapId.h"
#include "game/core/UpgradeId.h"
#include "game/menu/HeroCardController.h"
#include "game/menu/MapCardController.h"
#include "game/menu/UpgradeCardController.h"
#include "game/scenes/MenuCardsArt.h"
#include "game/ui/common/UiKit.h"

#include <string>

namespace quorvale {
namespace {

using engine::RectTransform;
using engine::Transform;
using engine::Vec2;

constexpr Vec2 kHeroCardSize{380.0f, 500.0f};
constexpr float kHeroCardSpacing = 430.0f;
// Seven canvas units a texel: the portraits' pixels match the map pictures' five at the smaller
// unselected scale.
constexpr float kPortraitSize = 40.0f * 7.0f;
constexpr Vec2 kMapCardSize{560.0f, 500.0f};
constexpr float kMapCardSpacing = 620.0f;
constexpr Vec2 kMapPictureSize{96.0f * 5.0f, 64.0f * 5.0f};
constexpr float kUnselectedScale = 0.75f;
constexpr Vec2 kUpgradeCardSize{330.0f, 250.0f};
constexpr float kUpgradeCardGap = 30.0f;
constexpr float kSymbolSize = 16.0f * 6.0f;
constexpr float kCardTexel = 6.0f;

ui::TextStyle Style(float size, engine::Color color,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    return {.size = size,
            .color = color,
            .alignment = alignment,
            .horizontal = engine::HorizontalOverflow::Overflow,
            .catchesPointers = false};
}

engine::Image& Picture(Transform& parent, const std::string& name, const ui::Place& place,
                       const engine::Sprite& sprite) {
    RectTransform& rect = ui::Element(parent, name, place);
    auto& image = rect.gameObject().AddComponent<engine::Image>(sprite);
    image.SetRaycastTarget(false);
    return image;
}

engine::Text& CardLabel(Transform& parent, const std::string& name, const ui::Place& place, float size,
                        engine::Color color,
                        engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    RectTransform& rect = ui::Element(parent, name, place);
    return ui::AddText(rect.gameObject(), "", Style(size, color, alignment));
}

// The card's face: a panel that is the card's button.
engine::Button& CardFace(RectTransform& card, engine::Color color) {
    ui::AddPanel(card.gameObject(), {.color = color, .texel = kCardTexel});
    return card.gameObject().AddComponent<engine::Button>();
}

// A coin and the price beside it, centred as a pair under the card's picture.
engine::Text& PriceDisplay(Transform& parent, const std::string& name, float y, float size) {
    RectTransform& group =
        ui::Element(parent, name, {.anchor = {0.5f, 0.0f}, .position = {0, y}, .size = {300, size * 1.3f}});
    Picture(group.transform(), "Coin", {.anchor = {0.0f, 0.5f}, .size = {size * 1.2f, size * 1.2f}},
            MenuIcon(MenuIconId::COIN));
    return CardLabel(group.transform(), "PriceText",
                     {.anchor = {0.0f, 0.5f},
                      .pivot = {0.0f, 0.5f},
                      .position = {size * 0.9f, 0},
                      .size = {240, size * 1.3f}},
                     size, palette::kYellow, engine::TextAnchor::MiddleLeft);
}

void SetCarousel(engine::SnapCarousel& carousel, float spacing) {
    carousel.SetSpacing(spacing);
    carousel.SetUnselectedScale(kUnselectedScale);
}

void AddHeroCard(Transform& content, HeroId id) {
    const std::string name(ToString(id));
    RectTransform& card = ui::Element(content, "HeroCard" + name, {.size = kHeroCardSize});
    card.gameObject().SetActive(false);
    auto& controller = card.gameObject().AddComponent<HeroCardController>();
    controller.id = id;
    controller.cardButton = &CardFace(card, palette::kIndigo);
    Transform& face = card.transform();
    controller.heroImage = &Picture(face, "HeroImage",
                                    {.anchor = {0.5f, 1.0f},
                                     .pivot = {0.5f, 1.0f},
                                     .position = {0, -30},
                                     .size = {kPortraitSize, kPortraitSize}},
                                    HeroPortrait(id));
    controller.lockImage = &Picture(
        face, "Lock", {.anchor = {0.5f, 1.0f}, .position = {0, -30 - kPortraitSize / 2}, .size = {128, 128}},
        MenuIcon(MenuIconId::LOCK));
    controller.nameText =
        &CardLabel(face, "NameText", {.anchor = {0.5f, 0.0f}, .position = {0, 95}, .size = {340, 80}}, 60.0f,
                   palette::kWhite);
    controller.priceText = &PriceDisplay(face, "PriceDisplay", 95.0f, 52.0f);
    controller.priceDisplay = &controller.priceText->transform().parent()->gameObject();
    for (int hero = 0; hero < kHeroIdCount; ++hero) {
        controller.heroSprites[static_cast<size_t>(hero)] = HeroPortrait(static_cast<HeroId>(hero));
    }
    controller.ormundLynxSkin = OrmundLynxPortrait();
    card.gameObject().SetActive(true);
}

void AddMapCard(Transform& content, MapId id) {
    const std::string name(ToString(id));
    RectTransform& card = ui::Element(content, "MapCard" + name, {.size = kMapCardSize});
    card.gameObject().SetActive(false);
    auto& controller = card.gameObject().AddComponent<MapCardController>();
    controller.id = id;
    controller.cardButton = &CardFace(card, palette::kIndigo);
    Transform& face = card.transform();
    const ui::Place picturePlace{
        .anchor = {0.5f, 1.0f}, .pivot = {0.5f, 1.0f}, .position = {0, -40}, .size = kMapPictureSize};
    controller.image = &Picture(face, "MapImage", picturePlace, MapPicture(id));
    RectTransform& overlay = ui::Element(face, "LockedOverlay", picturePlace);
    auto& shade =
        overlay.gameObject().AddComponent<engine::Image>(palette::WithAlpha(palette::kNight, 0.55f));
    shade.SetRaycastTarget(false);
    controller.lockedOverlay = &shade;
    controller.nameText =
        &CardLabel(face, "NameText", {.anchor = {0.5f, 1.0f}, .position = {0, -95}, .size = {460, 80}}, 56.0f,
                   palette::kWhite);
    controller.lockImage = &Picture(
        face, "Lock",
        {.anchor = {0.5f, 1.0f}, .position = {0, -40 - kMapPictureSize.y / 2 - 20}, .size = {128, 128}},
        MenuIcon(MenuIconId::LOCK));
    RectTransform& highscore =
        ui::Element(face, "Highscore", {.anchor = {0.5f, 0.0f}, .position = {0, 75}, .size = {400, 80}});
    controller.crownImage = &Picture(highscore.transform(), "Crown",
                                     {.anchor = {0.0f, 0.5f}, .size = {72, 72}}, MenuIcon(MenuIconId::CROWN));
    controller.highscoreText =
        &CardLabel(highscore.transform(), "HighscoreText",
                   {.anchor = {0.0f, 0.5f}, .pivot = {0.0f, 0.5f}, .position = {56, 0}, .size = {320, 80}},
                   56.0f, palette::kYellow, engine::TextAnchor::MiddleLeft);
    controller.priceText = &PriceDisplay(face, "PriceDisplay", 75.0f, 52.0f);
    controller.priceDisplay = &controller.priceText->transform().parent()->gameObject();
    card.gameObject().SetActive(true);
}

void AddUpgradeCard(Transform& row, UpgradeId id, float x) {
    const std::string name(ToString(id));
    RectTransform& card =
        ui::Element(row, "UpgradeCard" + name, {.position = {x, 0}, .size = kUpgradeCardSize});
    card.gameObject().SetActive(false);
    auto& controller = card.gameObject().AddComponent<UpgradeCardController>();
    controller.id = id;
    controller.cardButton = &CardFace(card, palette::kIndigo);
    Transform& face = card.transform();
    controller.image = &Picture(face, "Symbol",
                                {.anchor = {0.0f, 1.0f},
                                 .pivot = {0.0f, 1.0f},
                                 .position = {24, -22},
                                 .size = {kSymbolSize, kSymbolSize}},
                                UpgradeSymbol(id));
    controller.nameText =
        &CardLabel(face, "NameText",
                   {.anchor = {1.0f, 1.0f}, .pivot = {1.0f, 1.0f}, .position = {-22, -26}, .size = {190, 50}},
                   40.0f, palette::kWhite, engine::TextAnchor::MiddleRight);
    controller.levelText =
        &CardLabel(face, "LevelText",
                   {.anchor = {1.0f, 1.0f}, .pivot = {1.0f, 1.0f}, .position = {-22, -82}, .size = {190, 50}},
                   40.0f, palette::kCyan, engine::TextAnchor::MiddleRight);
    RectTransform& buy =
        ui::Element(face, "BuyButton",
                    {.anchor = {0.5f, 0.0f}, .pivot = {0.5f, 0.0f}, .position = {0, 20}, .size = {290, 86}});
    ui::AddPanel(buy.gameObject(), {.color = palette::kWhite, .texel = kCardTexel});
    controller.buyButton = &buy.gameObject().AddComponent<engine::Button>();
    RectTransform& price = ui::Element(buy.transform(), "Price", {.size = {250, 60}});
    controller.coinImage = &Picture(price.transform(), "Coin", {.anchor = {0.0f, 0.5f}, .size = {52, 52}},
                                    MenuIcon(MenuIconId::COIN));
    auto& priceRect = ui::Element(price.transform(), "PriceText",
                                  {.anchor = {1.0f, 0.5f}, .pivot = {1.0f, 0.5f}, .size = {200, 60}});
    controller.priceText = &ui::AddText(priceRect.gameObject(), "",
                                        Style(44.0f, palette::kNight, engine::TextAnchor::MiddleRight));
    auto& sound = card.gameObject().AddComponent<engine::AudioSource>();
    sound.SetClip(engine::Resources::Load<engine::AudioClip>("Sounds/upgrade"));
    controller.upgradeSound = &sound;
    card.gameObject().SetActive(true);
}

} // namespace

void AddHeroCards(engine::SnapCarousel& carousel) {
    SetCarousel(carousel, kHeroCardSpacing);
    for (int hero = 0; hero < kHeroIdCount; ++hero) {
        AddHeroCard(carousel.content()->transform(), static_cast<HeroId>(hero));
    }
    carousel.SetContent(carousel.content());
}

void AddMapCards(engine::SnapCarousel& carousel) {
    SetCarousel(carousel, kMapCardSpacing);
    for (int map = 0; map < kMapIdCount; ++map) {
        AddMapCard(carousel.content()->transform(), static_cast<MapId>(map));
    }
    carousel.SetContent(carousel.content());
}

void AddUpgradeCards(engine::Transform& row) {
    const float step = kUpgradeCardSize.x + kUpgradeCardGap;
    const float first = -step * static_cast<float>(kUpgradeIdCount - 1) / 2.0f;
    for (int upgrade = 0; upgrade < kUpgradeIdCount; ++upgrade) {
        AddUpgradeCard(row, static_cast<UpgradeId>(upgrade), first + step * static_cast<float>(upgrade));
    }
}

} // namespace quorvale
