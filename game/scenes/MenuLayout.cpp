/*
 * Builds the menu's canvas: a backdrop, a map and a hero section, the bars and the buttons on
 * them. BuildMenuLayout runs the helpers, writes the sections and carousels into the MenuManager
 * and returns the MenuSlots, the empty places for the cards. Order matters, since later siblings
 * are drawn over earlier ones: first the sections, then the bars, then what stands on the bars.
 * Buttons reach the manager through a weak reference and the dialogs through
 * MenuDialogsController::Get(), both tested at the press, so the layout can be built before the
 * dialogs.
 */
#include "game/scenes/MenuLayout.h"

#include "assets/Palette.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SnapCarousel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiGroup.h"
#include "game/menu/MenuDialogsController.h"
#include "game/menu/MenuManager.h"
#include "game/menu/MenuSectionButton.h"
#include "game/menu/OrmundLynxToggle.h"
#include "game/scenes/MenuLayoutWidgets.h"
#include "game/ui/common/FitToWidth.h"
#include "game/ui/common/SafeArea.h"
#include "game/ui/common/TextLocalizer.h"
#include "game/ui/common/UiKit.h"

namespace quorvale {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vec2;

constexpr float kTopBarHeight = 150.0f;
// The narrowest top bar that holds the logo, the tabs, the coin counter and the two buttons apart;
// narrower ones shrink.
constexpr float kTopBarDesignWidth = 1920.0f;
// Below the upgrade row, level with the tops of the start and shop buttons.
constexpr float kFloorHeight = 200.0f;
constexpr float kEdgeInset = 40.0f;
// More than any unsafe edge, in the safe area's units.
constexpr float kBleed = 1080.0f;
constexpr Vec2 kTabSize{300.0f, 110.0f};
// The tabs sit left of the middle, clear of the logo and the coin counter.
constexpr float kTabsCentreX = -200.0f;
// The tabs' centres come to -200 - 162 = -362 and -200 + 162 = -38. On a bar 1920 wide they run
// from 448 to 1072, and the coin counter starts at 1920 - 320 - 500 = 1100. Only 28 units are left
// between them, so wider tabs, counter or buttons need a new kTopBarDesignWidth or new places.
constexpr float kTabGap = 24.0f;
constexpr float kSquareButtonSize = 120.0f;
// Wide enough for 10,000,000.
constexpr Vec2 kCoinCounterSize{500.0f, 110.0f};
constexpr float kCoinCounterFontSize = 48.0f;
constexpr Vec2 kStartButtonSize{480.0f, 160.0f};
constexpr Vec2 kShopButtonSize{400.0f, 140.0f};
constexpr float kMapCarouselY = 30.0f;
constexpr float kMapCarouselHeight = 580.0f;
constexpr float kHeroCarouselY = 175.0f;
// The strip runs from 390 down to -40; the lynx toggle is placed from that lower edge.
constexpr float kHeroCarouselHeight = 430.0f;
constexpr float kUpgradeRowY = -215.0f;
// Goes into both UpgradeCardPosition and the width of the upgrade row, which have to agree.
constexpr float kUpgradeCardGap = 24.0f;
constexpr float kCarouselGap = 60.0f;

// Stands on the canvas itself, not in the safe area, so it also fills the screen's edges. The
// parameter `ui` does not hide the namespace in `ui::Filled`, because a name before :: is looked
// up only among namespaces and types.
void AddBackdrop(Transform& ui) {
    ui::Filled(ui, "Backdrop")
        .gameObject()
        .AddComponent<engine::Image>(palette::kIndigo)
        .SetRaycastTarget(false);
}

// The bars stand in the safe area and run on past it, under any unsafe edge to the screen's border.
void AddBars(Transform& safe) {
    RectTransform& floor = ui::Element(safe, "Floor", {});
    // The pivot is the upper edge, set 200 above the safe area's bottom. The height of 200 + 1080
    // then reaches 1080 below the safe area, and the added width gives 1080 on either side.
    floor.Set({0, 0}, {1, 0}, {0.5f, 1}, {0, kFloorHeight}, {2 * kBleed, kFloorHeight + kBleed});
    floor.gameObject().AddComponent<engine::Image>(palette::kNight).SetRaycastTarget(false);
    RectTransform& edge = ui::Element(floor.transform(), "Rim", {});
    // Sits on the floor's upper edge and outside it, so it covers 200 to 208 above the safe area's
    // bottom.
    edge.Set({0, 1}, {1, 1}, {0.5f, 0}, {}, {0, 8});
    edge.gameObject().AddComponent<engine::Image>(palette::kViolet).SetRaycastTarget(false);
    RectTransform& bar = ui::Element(safe, "TopBar", {});
    // The floor mirrored: the pivot is the lower edge, 150 below the safe area's top, and the bar
    // grows upwards from there.
    bar.Set({0, 1}, {1, 1}, {0.5f, 0}, {0, -kTopBarHeight}, {2 * kBleed, kTopBarHeight + kBleed});
    // The bars lie over the sections, so they must not be raycast targets, or they would take
    // drags and taps meant for what is beneath.
    bar.gameObject().AddComponent<engine::Image>(palette::kNight).SetRaycastTarget(false);
    RectTransform& rim = ui::Element(bar.transform(), "Rim", {});
    rim.Set({0, 0}, {1, 0}, {0.5f, 1}, {}, {0, 8});
    rim.gameObject().AddComponent<engine::Image>(palette::kViolet).SetRaycastTarget(false);
}

// What stands on the top bar, inside the safe area.
Transform& AddTopBarContent(Transform& safe) {
    // Separate from the TopBar object, which is wider than the safe area: anchors in here refer to
    // the safe area's own edges.
    RectTransform& strip = ui::Element(safe, "TopBarContent", {});
    strip.Set({0, 1}, {1, 1}, {0.5f, 1}, {}, {0, kTopBarHeight});
    RectTransform& bar = ui::Filled(strip.transform(), "Row");
    // On the inner row, so that the strip around it keeps the bar's full width and height.
    bar.gameObject().AddComponent<ui::FitToWidth>(kTopBarDesignWidth);
    RectTransform& logo = ui::Element(bar.transform(), "Logo",
                                      {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {kEdgeInset, 0}});
    const auto picture = engine::Resources::Load<engine::Texture>("Textures/game_logo");
    // Without the texture the logo element stays empty and the rest of the bar is built as usual.
    if (picture) {
        logo.SetSize(Vec2{static_cast<float>(picture->width()), static_cast<float>(picture->height())} *
                     2.0f);
        logo.gameObject().AddComponent<engine::Image>(engine::Sprite::Whole(picture)).SetRaycastTarget(false);
    }
    return bar.transform();
}

void AddTab(Transform& bar, MenuSection section, float x, const char* key) {
    // The object's name follows the section: MAP gives "MapTab", anything else "HeroTab".
    RectTransform& rect = ui::Element(bar, section == MenuSection::MAP ? "MapTab" : "HeroTab",
                                      {.position = {x, 0}, .size = kTabSize});
    ui::AddPanel(rect.gameObject(), {.color = palette::kWhite, .texel = 6.0f});
    ui::AddButton(rect, "", {.size = 56.0f, .color = palette::kNight});
    rect.gameObject().AddComponent<TextLocalizer>(key);
    rect.gameObject().AddComponent<MenuSectionButton>(section);
}

void AddCoinCounter(Transform& bar) {
    // The right edge lies 40 + 2 * 140 = 320 units from the bar's end. That is room for the two
    // square buttons with 20 units after each.
    RectTransform& rect = ui::Element(bar, "CoinCounter",
                                      {.anchor = {1, 0.5f},
                                       .pivot = {1, 0.5f},
                                       .position = {-(kEdgeInset + 2 * (kSquareButtonSize + 20)), 0},
                                       .size = kCoinCounterSize});
    ui::AddPanel(rect.gameObject(), {.color = palette::kPlum, .texel = 6.0f});
    // Centred 60 units from the left end and 80 wide, the coin ends at 100; the text's box starts
    // at 110.
    RectTransform& coin =
        ui::Element(rect.transform(), "Coin", {.anchor = {0, 0.5f}, .position = {60, 0}, .size = {80, 80}});
    coin.gameObject().AddComponent<engine::Image>(CoinSprite()).SetRaycastTarget(false);
    // Named by the manager's own constant, so the object and the manager's name for it cannot
    // drift apart. The "0" is only a starting value.
    RectTransform& text = ui::Element(rect.transform(), MenuManager::COINS_TEXT_OBJECT_NAME, {});
    text.Stretch(110, 0, 24, 0);
    ui::AddText(text.gameObject(), "0",
                {.size = kCoinCounterFontSize,
                 .color = palette::kYellow,
                 .alignment = engine::TextAnchor::MiddleRight,
                 .horizontal = engine::HorizontalOverflow::Overflow,
                 .catchesPointers = false});
}

// `x` is the button's right edge counted from the bar's right end, so it is negative. The template
// passes the listener on with its own type.
template <class Click>
void AddSquareButton(Transform& bar, const char* name, float x, MenuIcon icon, Click click) {
    RectTransform& rect = ui::Element(bar, name,
                                      {.anchor = {1, 0.5f},
                                       .pivot = {1, 0.5f},
                                       .position = {x, 0},
                                       .size = {kSquareButtonSize, kSquareButtonSize}});
    RectTransform& face = ui::AddBlock(rect, {.face = palette::kBlue});
    AddIcon(face.transform(), icon, 84.0f);
    rect.gameObject().AddComponent<engine::Button>().onClick.AddListener(click);
}

// The light the centred card stands in.
void AddStage(Transform& section, float y, Vec2 size) {
    const auto picture = engine::Resources::Load<engine::Texture>("Textures/menu_stage");
    // The stage is only decoration, so a section does without it when the texture does not load.
    if (!picture) {
        return;
    }
    RectTransform& stage = ui::Element(section, "Stage", {.position = {0, y}, .size = size});
    // Faint, so the cards stand out.
    stage.gameObject()
        .AddComponent<engine::Image>(engine::Sprite::Whole(picture),
                                     palette::WithAlpha(palette::kWhite, 0.35f))
        .SetRaycastTarget(false);
}

// Gives a carousel strip its content row; cards are centred on the strip's middle.
engine::SnapCarousel& AddCarousel(Transform& section, const char* name, float y, float height, float spacing,
                                  Transform*& content) {
    // `content` is an output: it receives the row in which the cards are to be placed. The row is
    // created empty and without a size.
    RectTransform& strip = ui::Element(section, name, {});
    strip.Set({0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, y}, {0, height});
    // Clear but a raycast target, so a drag between cards still turns the carousel.
    strip.gameObject().AddComponent<engine::Image>(engine::Color::Clear());
    auto& carousel = strip.gameObject().AddComponent<engine::SnapCarousel>();
    RectTransform& row = ui::Element(strip.transform(), "Cards", {});
    carousel.SetContent(&row);
    // `spacing` includes the card's width; callers pass width plus kCarouselGap.
    carousel.SetSpacing(spacing);
    carousel.SetUnselectedScale(0.75f);
    content = &row.transform();
    return carousel;
}

// Under the centred hero card, above the upgrade row.
void AddLynxToggle(Transform& section) {
    // The centre comes to 175 - 215 - 28 = -68, so the toggle spans -30 to -106. Its top 10 units
    // lie over the carousel's strip, and it has to be added after the carousel to be on top there.
    RectTransform& rect = ui::Element(
        section, "LynxToggle",
        {.position = {0, kHeroCarouselY - kHeroCarouselHeight * 0.5f - 28.0f}, .size = {340, 76}});
    ui::AddPanel(rect.gameObject(), {.color = palette::kNight, .texel = 6.0f});
    RectTransform& label =
        ui::Element(rect.transform(), "Label",
                    {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {22, 0}, .size = {180, 56}});
    ui::AddText(label.gameObject(), "",
                {.size = 36.0f,
                 .color = palette::kSand,
                 .alignment = engine::TextAnchor::MiddleLeft,
                 .horizontal = engine::HorizontalOverflow::Overflow,
                 .catchesPointers = false});
    label.gameObject().AddComponent<TextLocalizer>("menu_text_lynx_skin");
    // The switch starts at 340 - 14 - 104 = 222, 20 units after the label's box, which ends at
    // 202.
    AddSwitch(rect, {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .position = {-14, 0}, .size = {104, 52}});
    rect.gameObject().AddComponent<engine::UiGroup>();
    rect.gameObject().AddComponent<OrmundLynxToggle>();
}

void AddBottomButtons(Transform& ui, MenuManager& manager) {
    // Held weakly, so a press after the manager is gone does nothing.
    const engine::Weak<MenuManager> menu(&manager);
    // The parent passed in is the safe area, so the corner anchors keep both buttons off the
    // unsafe edges.
    RectTransform& shop = ui::Element(
        ui, "ShopButton",
        {.anchor = {0, 0}, .pivot = {0, 0}, .position = {kEdgeInset, kEdgeInset}, .size = kShopButtonSize});
    AddIconButton(shop, palette::kOrange, MenuIcon::SHOP, "menu_button_shop", 60.0f)
        .onClick.AddListener([menu] {
            if (menu) {
                menu->OnPressShopButton();
            }
        });
    RectTransform& start = ui::Element(
        ui, "StartButton",
        {.anchor = {1, 0}, .pivot = {1, 0}, .position = {-kEdgeInset, kEdgeInset}, .size = kStartButtonSize});
    AddIconButton(start, palette::kGrass, MenuIcon::START, "menu_button_start", 80.0f)
        .onClick.AddListener([menu] {
            if (menu) {
                menu->OnPressStartButton();
            }
        });
}

} // namespace

// Centres the cards around 0. With four cards the factors are -1.5, -0.5, 0.5 and 1.5, each times
// the card's width plus the gap.
Vec2 UpgradeCardPosition(int index) {
    const float step = kUpgradeCardSize.x + kUpgradeCardGap;
    return {(static_cast<float>(index) - 0.5f * static_cast<float>(kUpgradeCardCount - 1)) * step, 0.0f};
}

// The manager has to exist already, as its section and carousel fields are filled here. Both
// sections fill the same area and are left switched on. The pointers in the returned slots do not
// own their objects, which belong to the scene.
MenuSlots BuildMenuLayout(engine::Scene& scene, MenuManager& manager) {
    MenuSlots slots;
    Transform& ui =
        scene.CreateGameObject(MenuManager::UI_OBJECT_NAME).AddComponent<engine::Canvas>().transform();
    slots.ui = &ui;
    AddBackdrop(ui);
    Transform& safe = ui::FittedSafeArea(ui, "SafeArea").transform();
    slots.safeArea = &safe;

    RectTransform& mapSection = ui::Filled(safe, "MapSection");
    manager.mapSection = &mapSection.gameObject();
    // Added before the carousel, so the light lies behind the cards. Both stages are 2.4 times as
    // wide as high, so the picture has the same shape in either section.
    AddStage(mapSection.transform(), kMapCarouselY, {1440.0f, 600.0f});
    manager.mapSectionCarousel =
        &AddCarousel(mapSection.transform(), "MapCarousel", kMapCarouselY, kMapCarouselHeight,
                     kMapCardSize.x + kCarouselGap, slots.mapCards);

    RectTransform& heroSection = ui::Filled(safe, "HeroSection");
    manager.heroSection = &heroSection.gameObject();
    AddStage(heroSection.transform(), kHeroCarouselY, {1152.0f, 480.0f});
    manager.heroSectionCarousel =
        &AddCarousel(heroSection.transform(), "HeroCarousel", kHeroCarouselY, kHeroCarouselHeight,
                     kHeroCardSize.x + kCarouselGap, slots.heroCards);
    // As wide as the cards with one gap each, so the outer cards end half a gap, 12 units, inside
    // the row.
    RectTransform& upgrades = ui::Element(
        heroSection.transform(), "UpgradeCards",
        {.position = {0, kUpgradeRowY},
         .size = {kUpgradeCardCount * (kUpgradeCardSize.x + kUpgradeCardGap), kUpgradeCardSize.y}});
    slots.upgradeCards = &upgrades.transform();
    AddLynxToggle(heroSection.transform());
    // Over the sections, so that the centred card's light ends at the bars' rims.
    AddBars(safe);

    // Comes after AddBars, as does AddBottomButtons below; otherwise the bars would be drawn over
    // the buttons.
    Transform& bar = AddTopBarContent(safe);
    AddTab(bar, MenuSection::MAP, kTabsCentreX - (kTabSize.x + kTabGap) * 0.5f, "menu_button_map");
    AddTab(bar, MenuSection::HERO, kTabsCentreX + (kTabSize.x + kTabGap) * 0.5f, "menu_button_hero");
    AddCoinCounter(bar);
    // Its right edge is 40 + 120 + 20 = 180 units from the bar's end, 20 to the left of the
    // settings button.
    AddSquareButton(bar, "QuestsButton", -(kEdgeInset + kSquareButtonSize + 20), MenuIcon::QUESTS, [] {
        if (MenuDialogsController* dialogs = MenuDialogsController::Get()) {
            dialogs->ShowQuestsDialog();
        }
    });
    AddSquareButton(bar, "SettingsButton", -kEdgeInset, MenuIcon::SETTINGS, [] {
        if (MenuDialogsController* dialogs = MenuDialogsController::Get()) {
            dialogs->ShowSettingsDialog();
        }
    });
    AddBottomButtons(safe, manager);
    return slots;
}

} // namespace quorvale
