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

constexpr float kCardMargin = 30.0f;
constexpr float kNameSize = 60.0f;
constexpr float kPriceSize = 52.0f;
constexpr float kLockSize = 128.0f;
constexpr Vec2 kHeroCardSize{380.0f, 480.0f};
constexpr float kHeroCardSpacing = 430.0f;
// Seven canvas units a texel: the portraits' pixels match the map pictures' five at the smaller
// unselected scale.
constexpr float kPortraitSize = 40.0f * 7.0f;
constexpr Vec2 kMapCardSize{560.0f, 560.0f};
constexpr float kMapLineWidth = 320.0f;
constexpr float kMapCardSpacing = 620.0f;
constexpr Vec2 kMapPictureSize{96.0f * 5.0f, 64.0f * 5.0f};
constexpr float kUnselectedScale = 0.75f;
constexpr Vec2 kUpgradeCardSize{380.0f, 240.0f};
constexpr float kUpgradeNameSize = 36.0f;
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

// A symbol at the left end of a line `width` wide and a label centred in the rest, `y` above the
// card's bottom: the price beside a coin, the highscore beside a crown.
struct SymbolLineParts {
    engine::GameObject& line;
    engine::Image& symbol;
    engine::Text& label;
};

SymbolLineParts SymbolLine(Transform& card, const std::string& name, float y, float width,
                           const engine::Sprite& symbol, const std::string& labelName) {
    const float size = kPriceSize;
    RectTransform& line =
        ui::Element(card, name, {.anchor = {0.5f, 0.0f}, .position = {0, y}, .size = {width, size * 1.3f}});
    const float symbolSize = size * 1.2f;
    engine::Image& image =
        Picture(line.transform(), "Symbol",
                {.anchor = {0.0f, 0.5f}, .pivot = {0.0f, 0.5f}, .size = {symbolSize, symbolSize}}, symbol);
    RectTransform& label = ui::Filled(line.transform(), labelName).Stretch(symbolSize, 0.0f, 0.0f, 0.0f);
    return {line.gameObject(), image, ui::AddText(label.gameObject(), "", Style(size, palette::kYellow))};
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
    const ui::Place picture{.anchor = {0.5f, 1.0f},
                            .pivot = {0.5f, 1.0f},
                            .position = {0, -kCardMargin},
                            .size = {kPortraitSize, kPortraitSize}};
    controller.heroImage = &Picture(face, "HeroImage", picture, HeroPortrait(id));
    controller.lockImage = &Picture(face, "Lock",
                                    {.anchor = {0.5f, 1.0f},
                                     .position = {0, -kCardMargin - kPortraitSize * 0.6f},
                                     .size = {kLockSize, kLockSize}},
                                    MenuIcon(MenuIconId::LOCK));
    controller.nameText =
        &CardLabel(face, "NameText", {.anchor = {0.5f, 0.0f}, .position = {0, 90}, .size = {340, 80}},
                   kNameSize, palette::kWhite);
    const SymbolLineParts price = SymbolLine(face, "PriceDisplay", 90.0f, kHeroCardSize.x - 2 * kCardMargin,
                                             MenuIcon(MenuIconId::COIN), "PriceText");
    controller.priceText = &price.label;
    controller.priceDisplay = &price.line;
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
    const ui::Place picture{.anchor = {0.5f, 1.0f},
                            .pivot = {0.5f, 1.0f},
                            .position = {0, -kCardMargin},
                            .size = kMapPictureSize};
    controller.image = &Picture(face, "MapImage", picture, MapPicture(id));
    RectTransform& overlay = ui::Element(face, "LockedOverlay", picture);
    auto& shade =
        overlay.gameObject().AddComponent<engine::Image>(palette::WithAlpha(palette::kNight, 0.55f));
    shade.SetRaycastTarget(false);
    controller.lockedOverlay = &shade;
    controller.lockImage = &Picture(face, "Lock",
                                    {.anchor = {0.5f, 1.0f},
                                     .position = {0, -kCardMargin - kMapPictureSize.y / 2},
                                     .size = {kLockSize, kLockSize}},
                                    MenuIcon(MenuIconId::LOCK));
    controller.nameText = &CardLabel(
        face, "NameText",
        {.anchor = {0.5f, 1.0f}, .position = {0, -kCardMargin - kMapPictureSize.y - 50}, .size = {480, 80}},
        kNameSize, palette::kWhite);
    const SymbolLineParts highscore =
        SymbolLine(face, "Highscore", 60.0f, kMapLineWidth, MenuIcon(MenuIconId::CROWN), "HighscoreText");
    controller.highscoreText = &highscore.label;
    controller.crownImage = &highscore.symbol;
    const SymbolLineParts price =
        SymbolLine(face, "PriceDisplay", 60.0f, kMapLineWidth, MenuIcon(MenuIconId::COIN), "PriceText");
    controller.priceText = &price.label;
    controller.priceDisplay = &price.line;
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
                                 .position = {kCardMargin - 4, -18},
                                 .size = {kSymbolSize, kSymbolSize}},
                                UpgradeSymbol(id));
    const float textLeft = kCardMargin + kSymbolSize + 8;
    const float textWidth = kUpgradeCardSize.x - textLeft - kCardMargin;
    controller.nameText = &CardLabel(
        face, "NameText",
        {.anchor = {0.0f, 1.0f}, .pivot = {0.0f, 1.0f}, .position = {textLeft, -24}, .size = {textWidth, 56}},
        kUpgradeNameSize, palette::kWhite, engine::TextAnchor::MiddleRight);
    controller.levelText = &CardLabel(
        face, "LevelText",
        {.anchor = {0.0f, 1.0f}, .pivot = {0.0f, 1.0f}, .position = {textLeft, -76}, .size = {textWidth, 56}},
        kUpgradeNameSize, palette::kCyan, engine::TextAnchor::MiddleRight);
    RectTransform& buy = ui::Element(face, "UpgradeBuyButton",
                                     {.anchor = {0.5f, 0.0f},
                                      .pivot = {0.5f, 0.0f},
                                      .position = {0, 22},
                                      .size = {kUpgradeCardSize.x - 2 * kCardMargin, 86}});
    ui::AddPanel(buy.gameObject(), {.color = palette::kWhite, .texel = kCardTexel});
    controller.buyButton = &buy.gameObject().AddComponent<engine::Button>();
    controller.coinImage =
        &Picture(buy.transform(), "Coin",
                 {.anchor = {0.0f, 0.5f}, .pivot = {0.0f, 0.5f}, .position = {14, 0}, .size = {56, 56}},
                 MenuIcon(MenuIconId::COIN));
    RectTransform& price = ui::Filled(buy.transform(), "PriceText").Stretch(76, 0, 14, 0);
    controller.priceText = &ui::AddText(price.gameObject(), "", Style(44.0f, palette::kNight));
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
