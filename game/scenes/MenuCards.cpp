/*
 * Builds the menu's cards for heroes, maps and upgrades, one per id, out of shared pieces: a
 * picture, a caption, a panel that is also a button, and a line with a symbol before a label. Each
 * card is switched off first, then gets its controller and the objects the controller works on,
 * and is switched on last, so that the controller is first active with its fields in place. Texts
 * start empty and are handed to the controllers. The public functions loop over the ids by number,
 * so the ids must run from 0 without gaps.
 */
#include "game/scenes/MenuCards.h"

#include "assets/Palette.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/HeroId.h"
#include "game/core/MapId.h"
#include "game/core/UpgradeId.h"
#include "game/menu/HeroCardController.h"
#include "game/menu/MapCardController.h"
#include "game/menu/UpgradeCardController.h"
#include "game/scenes/MenuCardsArt.h"
#include "game/scenes/MenuLayout.h"
#include "game/ui/common/UiKit.h"

#include <string>

namespace quorvale {
namespace {

using engine::RectTransform;
using engine::Transform;
using engine::Vec2;

constexpr float kCardMargin = 24.0f;
constexpr float kCardTexel = 6.0f;
constexpr float kNameSize = 52.0f;
constexpr float kPriceSize = 46.0f;
constexpr float kLockSize = 112.0f;
// Whole canvas units a texel keep the pictures' pixels square: six for the portraits, five for the
// map pictures, four for the upgrade symbols.
constexpr float kPortraitSize = 40.0f * 6.0f;
// 96 by 64 texels at five units each give 480 by 320.
constexpr Vec2 kMapPictureSize{96.0f * 5.0f, 64.0f * 5.0f};
// The highest score, 2,147,483,647, beside its crown.
constexpr float kMapLineWidth = 500.0f;
constexpr float kSymbolSize = 16.0f * 4.0f;
constexpr float kUpgradeTextSize = 36.0f;
// Leaves one margin on either side, so it is 48 units narrower than the card.
constexpr Vec2 kUpgradeButtonSize{kUpgradeCardSize.x - 2 * kCardMargin, 72.0f};

// Adds a picture that lets pointers through, so that a tap on it reaches the button it lies on.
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
    return ui::AddText(rect.gameObject(), "", ui::Caption(size, color, alignment));
}

// The card's face: a panel that is the card's button.
engine::Button& CardFace(RectTransform& card, engine::Color color) {
    ui::AddPanel(card.gameObject(), {.color = color, .texel = kCardTexel});
    return card.gameObject().AddComponent<engine::Button>();
}

// A symbol at the left end of a line `width` wide and a label centred in the rest, `y` above the
// card's bottom: the price beside a coin, the highscore beside a crown.
struct SymbolLineParts {
    // Hero and map cards hand the whole line to their controllers as the price display. The map
    // card also keeps the symbol of its highscore line, as the crown.
    engine::GameObject& line;
    engine::Image& symbol;
    engine::Text& label;
};

SymbolLineParts SymbolLine(Transform& card, const std::string& name, float y, float width,
                           const engine::Sprite& symbol, const std::string& labelName) {
    constexpr float size = kPriceSize;
    RectTransform& line =
        ui::Element(card, name, {.anchor = {0.5f, 0.0f}, .position = {0, y}, .size = {width, size * 1.3f}});
    // At size 46 the line is 59.8 units tall and the symbol 55.2 square, which leaves 444.8 for
    // the label in a map card's 500 wide line.
    const float symbolSize = size * 1.2f;
    engine::Image& image =
        Picture(line.transform(), "Symbol",
                {.anchor = {0.0f, 0.5f}, .pivot = {0.0f, 0.5f}, .size = {symbolSize, symbolSize}}, symbol);
    // Starts where the symbol ends, so that a long number does not run under it and the caption is
    // centred in what is left, not in the whole line.
    RectTransform& label = ui::Filled(line.transform(), labelName).Stretch(symbolSize, 0.0f, 0.0f, 0.0f);
    return {line.gameObject(), image,
            ui::AddText(label.gameObject(), "", ui::Caption(size, palette::kYellow))};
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
    // The lock is centred 24 + 240 * 0.6 = 168 units below the card's top, 24 below the portrait's
    // middle. It is added after the portrait so as to lie over it.
    controller.lockImage = &Picture(face, "Lock",
                                    {.anchor = {0.5f, 1.0f},
                                     .position = {0, -kCardMargin - kPortraitSize * 0.6f},
                                     .size = {kLockSize, kLockSize}},
                                    CardIcon(CardIconId::LOCK));
    // Halfway up the space beneath the portrait: on a card 400 tall it would be (400 - 24 - 240) /
    // 2 = 68 above the bottom. The name and the price share this height, so they would print over
    // each other if both were visible.
    const float lineY = (kHeroCardSize.y - kCardMargin - kPortraitSize) / 2.0f;
    controller.nameText = &CardLabel(
        face, "NameText", {.anchor = {0.5f, 0.0f}, .position = {0, lineY}, .size = {kHeroCardSize.x, 70}},
        kNameSize, palette::kWhite);
    const SymbolLineParts price = SymbolLine(face, "PriceDisplay", lineY, kHeroCardSize.x - 2 * kCardMargin,
                                             CardIcon(CardIconId::COIN), "PriceText");
    controller.priceText = &price.label;
    controller.priceDisplay = &price.line;
    // Each card carries the portraits of all heroes, indexed by id, and not just its own.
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
    // Takes the very place of the map picture and so covers it exactly. The order counts: added
    // after the picture, the shade darkens it, and the lock added next stays undimmed.
    RectTransform& overlay = ui::Element(face, "LockedOverlay", picture);
    auto& shade =
        overlay.gameObject().AddComponent<engine::Image>(palette::WithAlpha(palette::kNight, 0.55f));
    // This image is not made by Picture, so it has to be told separately to let taps through to
    // the card.
    shade.SetRaycastTarget(false);
    controller.lockedOverlay = &shade;
    // Centred on the picture, 24 + 320 / 2 = 184 units below the card's top.
    controller.lockImage = &Picture(face, "Lock",
                                    {.anchor = {0.5f, 1.0f},
                                     .position = {0, -kCardMargin - kMapPictureSize.y / 2},
                                     .size = {kLockSize, kLockSize}},
                                    CardIcon(CardIconId::LOCK));
    // The height left under the picture, shared by two rows at fixed fractions. Were it 200 units,
    // the name would be centred at 140 and the row below at 56; being 64 and about 60 tall, they
    // would stand some 22 units apart.
    const float below = kMapCardSize.y - kCardMargin - kMapPictureSize.y;
    controller.nameText =
        &CardLabel(face, "NameText",
                   {.anchor = {0.5f, 0.0f}, .position = {0, below * 0.7f}, .size = {kMapPictureSize.x, 64}},
                   kNameSize, palette::kWhite);
    const SymbolLineParts highscore = SymbolLine(face, "Highscore", below * 0.28f, kMapLineWidth,
                                                 CardIcon(CardIconId::CROWN), "HighscoreText");
    controller.highscoreText = &highscore.label;
    controller.crownImage = &highscore.symbol;
    // Lies on the same spot as the highscore line, so only one of the two can be read at a time.
    const SymbolLineParts price = SymbolLine(face, "PriceDisplay", below * 0.28f, kMapLineWidth,
                                             CardIcon(CardIconId::COIN), "PriceText");
    controller.priceText = &price.label;
    controller.priceDisplay = &price.line;
    card.gameObject().SetActive(true);
}

// Unlike the other cards this one has two buttons, its own face and a buy button within it, and it
// takes its position from the caller.
void AddUpgradeCard(Transform& row, UpgradeId id, Vec2 position) {
    const std::string name(ToString(id));
    RectTransform& card =
        ui::Element(row, "UpgradeCard" + name, {.position = position, .size = kUpgradeCardSize});
    card.gameObject().SetActive(false);
    auto& controller = card.gameObject().AddComponent<UpgradeCardController>();
    controller.id = id;
    controller.cardButton = &CardFace(card, palette::kIndigo);
    Transform& face = card.transform();
    controller.nameText = &CardLabel(
        face, "NameText",
        {.anchor = {0.5f, 1.0f}, .position = {0, -kCardMargin - 4}, .size = {kUpgradeCardSize.x, 48}},
        kUpgradeTextSize, palette::kWhite);
    // The middle of the space between the button's row and the name, where symbol and level stand
    // side by side. On a card 300 tall the row ends at 24 + 72 = 96 and the name's lower edge is
    // at 300 - 24 - 28 = 248, so the middle is 96 + 152 / 2 = 172. The button itself sits 8 units
    // lower than this row.
    const float middle = kCardMargin + kUpgradeButtonSize.y +
                         (kUpgradeCardSize.y - 2 * kCardMargin - 28 - kUpgradeButtonSize.y) / 2;
    controller.image =
        &Picture(face, "Symbol",
                 {.anchor = {0.5f, 0.0f}, .position = {-50, middle}, .size = {kSymbolSize, kSymbolSize}},
                 UpgradeSymbol(id));
    controller.levelText =
        &CardLabel(face, "LevelText", {.anchor = {0.5f, 0.0f}, .position = {40, middle}, .size = {120, 48}},
                   kUpgradeTextSize, palette::kCyan);
    RectTransform& buy = ui::Element(face, "UpgradeBuyButton",
                                     {.anchor = {0.5f, 0.0f},
                                      .pivot = {0.5f, 0.0f},
                                      .position = {0, kCardMargin - 8},
                                      .size = kUpgradeButtonSize});
    ui::AddPanel(buy.gameObject(), {.color = palette::kWhite, .texel = kCardTexel});
    controller.buyButton = &buy.gameObject().AddComponent<engine::Button>();
    controller.coinImage =
        &Picture(buy.transform(), "Coin",
                 {.anchor = {0.0f, 0.5f}, .pivot = {0.0f, 0.5f}, .position = {12, 0}, .size = {44, 44}},
                 CardIcon(CardIconId::COIN));
    // The label begins at 56, right where the coin ends: 12 units of offset and 44 of width.
    RectTransform& price = ui::Filled(buy.transform(), "PriceText").Stretch(56, 0, 10, 0);
    controller.priceText =
        &ui::AddText(price.gameObject(), "", ui::Caption(kUpgradeTextSize, palette::kNight));
    auto& sound = card.gameObject().AddComponent<engine::AudioSource>();
    // The clip is loaded while the card is built, not when it is first played.
    sound.SetClip(engine::Resources::Load<engine::AudioClip>("Sounds/upgrade"));
    controller.upgradeSound = &sound;
    card.gameObject().SetActive(true);
}

} // namespace

// Hero and map cards get a size but no position here; they join `content` in the order of their
// ids.
void AddHeroCards(Transform& content) {
    for (int hero = 0; hero < kHeroIdCount; ++hero) {
        AddHeroCard(content, static_cast<HeroId>(hero));
    }
}

void AddMapCards(Transform& content) {
    for (int map = 0; map < kMapIdCount; ++map) {
        AddMapCard(content, static_cast<MapId>(map));
    }
}

// Upgrade cards are placed one by one instead, each where UpgradeCardPosition puts its index.
void AddUpgradeCards(Transform& row) {
    for (int upgrade = 0; upgrade < kUpgradeIdCount; ++upgrade) {
        AddUpgradeCard(row, static_cast<UpgradeId>(upgrade), UpgradeCardPosition(upgrade));
    }
}

} // namespace quorvale
