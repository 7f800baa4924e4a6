/*
 * Builds the level's interface and wires it to its controllers. BuildLevelHud makes one canvas
 * with LevelUiManager on its root, hangs the parts beneath it, and hands the manager the animators
 * that hide parts at game over and LevelDialogsController the two dialogs. Clicks reach the
 * manager through weak references, while the pause keys and the level manager find their objects
 * by name, so renaming an object here breaks that link. The asset holder and the controls canvas
 * must be in the scene beforehand, or their share is skipped quietly. Rising texts, critical-hit
 * texts and hearts are handed on as templates that build one object a call.
 */
#include "game/scenes/LevelHudLayout.h"

#include "assets/Palette.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "game/core/Features.h"
#include "game/creatures/CreatureController.h"
#include "game/level/LevelAssets.h"
#include "game/level/LevelManager.h"
#include "game/scenes/LevelControlsLayout.h"
#include "game/ui/common/FlyUpDisappearAnimation.h"
#include "game/ui/common/PopUpAnimation.h"
#include "game/ui/common/SafeArea.h"
#include "game/ui/common/TextLocalizer.h"
#include "game/ui/common/UiKit.h"
#include "game/ui/common/UnsavedProgressNotice.h"
#include "game/ui/level/AnimatedUiGroup.h"
#include "game/ui/level/FpsCount.h"
#include "game/ui/level/GameOverDialogController.h"
#include "game/ui/level/LevelDialogsController.h"
#include "game/ui/level/LevelUiManager.h"
#include "game/ui/level/LowHealthImage.h"
#include "game/ui/level/OverlayText.h"
#include "game/ui/level/OverlayTextsManager.h"
#include "game/ui/level/PlayerHealthDisplay.h"

#include <string>

namespace quorvale {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Scene;
using engine::Transform;
using engine::Vec2;

constexpr int kHudSortingOrder = 10;
constexpr float kInset = 40.0f;
constexpr float kLabelFontSize = 64.0f;
// The height also places its neighbours: the hearts start below it and the coin is centred on it.
constexpr Vec2 kLabelSize{600.0f, 90.0f};
// A heart texel is six canvas units, so a heart is about 9 mm tall on a 6-inch phone.
constexpr float kHeartSize = 96.0f;
// A heart with its gap takes 96 + 12 = 108 canvas units, the step from one heart to the next.
constexpr float kHeartGap = 12.0f;
// Seven canvas units to a texel: the coin, a third of its cell, stands as tall as the digits.
constexpr float kCoinIconSize = 112.0f;
// Between the coin count and its coin.
constexpr float kCoinGap = 16.0f;
constexpr engine::RectInt kGoldCoinCell{0, 32, 16, 16};
// At least 9 mm on a 6-inch phone held sideways.
constexpr float kPauseButtonSize = 170.0f;
constexpr Vec2 kDialogButtonSize{620.0f, 160.0f};
constexpr float kButtonFontSize = 64.0f;
// The warning darkens towards the edges in steps of a few font pixels.
constexpr int kVignetteBands = 10;
// Ten bands of 16 units make the warning 160 units deep from each edge.
constexpr float kVignetteBandWidth = 16.0f;

std::shared_ptr<const engine::AnimatorController> Controller(const std::string& name) {
    return engine::Resources::Load<engine::AnimatorController>("Animators/" + name);
}

// An image that is no raycast target, so that a touch goes on to whatever lies beneath it.
engine::Image& Decoration(GameObject& object, engine::Color color) {
    auto& image = object.AddComponent<engine::Image>(color);
    image.SetRaycastTarget(false);
    return image;
}

// A group that an animator clip can fade.
void AddFadingGroup(GameObject& object) {
    object.AddComponent<engine::UiGroup>();
    object.AddComponent<AnimatedUiGroup>();
}

// Fades out, on real time since the game has stopped, when the level interface hides it.
engine::Animator& AddHideAnimation(GameObject& object) {
    AddFadingGroup(object);
    auto& animator = object.AddComponent<engine::Animator>(Controller("hud_hide"));
    animator.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    return animator;
}

// Adds an empty label in a top corner, to be found by `name` and filled later. The corner serves
// as anchor and pivot alike, so the label's own corner is pinned and the offset points inwards:
// {0, 1} gives {40, -40}, and {1, 1} with the coin's inset gives {-168, -40}.
void AddLabel(Transform& parent, const std::string& name, Vec2 corner, engine::TextAnchor alignment,
              float inset = kInset) {
    // Only x changes sign with the corner. y runs down from the top, so a bottom corner would push
    // the label out past the edge.
    const Vec2 position{corner.x > 0.5f ? -inset : inset, -kInset};
    auto& rect = ui::Element(parent, name,
                             {.anchor = corner, .pivot = corner, .position = position, .size = kLabelSize});
    ui::AddText(rect.gameObject(), "",
                {.size = kLabelFontSize,
                 .alignment = alignment,
                 .horizontal = engine::HorizontalOverflow::Overflow,
                 .catchesPointers = false});
    rect.gameObject().AddComponent<PopUpAnimation>(PopUpAnimation::Type::TEXT);
}

// A gold coin at the right edge names the number beside it.
void AddCoinLabel(Transform& parent) {
    // The icon is taller than the label, so it starts higher to share its centre line: (112 - 90)
    // / 2 - 40 = -29, and both centres lie 85 units below the top.
    RectTransform& icon = ui::Element(parent, "CoinIcon",
                                      {.anchor = {1, 1},
                                       .pivot = {1, 1},
                                       .position = {-kInset, (kCoinIconSize - kLabelSize.y) * 0.5f - kInset},
                                       .size = {kCoinIconSize, kCoinIconSize}});
    const auto texture = engine::Resources::Load<engine::Texture>("Textures/coin_item");
    Decoration(icon.gameObject(), engine::Color::White())
        .SetSprite(engine::Sprite::Create(texture, kGoldCoinCell));
    // The number ends 40 + 112 + 16 = 168 units from the edge, and being right-aligned it grows
    // away from the coin.
    AddLabel(parent, LevelManager::COINS_TEXT_OBJECT_NAME, {1, 1}, engine::TextAnchor::UpperRight,
             kInset + kCoinIconSize + kCoinGap);
}

// One frame of the warning, a band along each edge.
void AddVignetteBands(Transform& parent, float inset, float width, float alpha) {
    const engine::Color color = palette::WithAlpha(palette::kRed, alpha);
    struct Band {
        Vec2 anchorMin, anchorMax, pivot, position, size;
    };
    // The side bands take the full height less the inset; the top and bottom ones stop a band
    // width earlier at each end, leaving the corners to the sides. Otherwise the translucent bands
    // would overlap there and show darker squares. With inset 16 and width 16 the top band is 64
    // units narrower than its parent and starts at 32, just where the side band ends.
    const Band bands[] = {{{0, 0}, {0, 1}, {0, 0.5f}, {inset, 0}, {width, -2 * inset}},
                          {{1, 0}, {1, 1}, {1, 0.5f}, {-inset, 0}, {width, -2 * inset}},
                          {{0, 0}, {1, 0}, {0.5f, 0}, {0, inset}, {-2 * inset - 2 * width, width}},
                          {{0, 1}, {1, 1}, {0.5f, 1}, {0, -inset}, {-2 * inset - 2 * width, width}}};
    for (const Band& band : bands) {
        auto& rect =
            parent.gameObject().scene().CreateGameObject("Band", &parent).AddComponent<RectTransform>();
        rect.Set(band.anchorMin, band.anchorMax, band.pivot, band.position, band.size);
        Decoration(rect.gameObject(), color);
    }
}

// Builds the warning in two layers: an outer object with the animator and LowHealthImage, which
// lets touches through, and an inner one with the group to fade and the bands.
void AddLowHealthImage(Transform& root) {
    RectTransform& rect = ui::Filled(root, "LowHealthImage");
    rect.gameObject().AddComponent<engine::UiGroup>().SetBlocksRaycasts(false);
    RectTransform& vignette = ui::Filled(rect.transform(), "Vignette");
    AddFadingGroup(vignette.gameObject());
    for (int band = 0; band < kVignetteBands; ++band) {
        // Squared below, this makes the red fall off quickly: the outermost band has alpha 0.6,
        // the sixth, at fade 0.5, has 0.15 and the last, at 0.1, only 0.006. Without the cast the
        // integer division would give 0 for every band, and all would be equally strong.
        const float fade = 1.0f - static_cast<float>(band) / kVignetteBands;
        AddVignetteBands(vignette.transform(), static_cast<float>(band) * kVignetteBandWidth,
                         kVignetteBandWidth, 0.6f * fade * fade);
    }
    rect.gameObject().AddComponent<engine::Animator>(Controller("low_health_pulse"));
    rect.gameObject().AddComponent<LowHealthImage>();
}

// Returns a builder rather than an object: each call makes a fresh text under the given parent.
// The lambda captures nothing, so it can be kept after this function returns.
engine::Prefab OverlayTextTemplate() {
    return [](Scene& scene, Transform* parent) -> GameObject& {
        auto& rect = scene.CreateGameObject("OverlayText", parent).AddComponent<RectTransform>();
        rect.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1600.0f, 180.0f});
        rect.gameObject().AddComponent<engine::UiGroup>().SetBlocksRaycasts(false);
        ui::AddText(rect.gameObject(), "",
                    {.size = 120.0f,
                     .color = palette::kYellow,
                     .horizontal = engine::HorizontalOverflow::Overflow,
                     .catchesPointers = false});
        auto& rise = rect.gameObject().AddComponent<FlyUpDisappearAnimation>();
        rise.min = 0.0f;
        rise.max = 90.0f;
        rise.speed = 1.0f;
        rise.waitUntilDisappearing = 1.0f;
        rect.gameObject().AddComponent<OverlayText>();
        return rect.gameObject();
    };
}

engine::Prefab CriticalHitTemplate() {
    return [](Scene& scene, Transform* parent) -> GameObject& {
        auto& rect = scene.CreateGameObject("CriticalHitText", parent).AddComponent<RectTransform>();
        // The pivot at the bottom centre makes the text stand on its position instead of
        // straddling it.
        rect.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.0f}, {}, {240.0f, 80.0f});
        rect.gameObject().AddComponent<engine::UiGroup>().SetBlocksRaycasts(false);
        // The same in every language: the damage a critical hit multiplies by.
        std::string label("x");
        // The cast drops any fraction: a factor of 2.5 would read x2.
        label.append(std::to_string(static_cast<int>(CreatureController::CRITICAL_HIT_DAMAGE_FACTOR)));
        ui::AddText(rect.gameObject(), label,
                    {.size = 64.0f,
                     .color = palette::kOrange,
                     .horizontal = engine::HorizontalOverflow::Overflow,
                     .catchesPointers = false});
        return rect.gameObject();
    };
}

void AddOverlayTexts(Scene& scene, Transform& root) {
    RectTransform& rect = ui::Element(root, LevelOverlayTexts::OBJECT_NAME, {.position = {0.0f, 180.0f}});
    auto& texts = rect.gameObject().AddComponent<OverlayTextsManager>();
    texts.overlayTextTemplate = OverlayTextTemplate();
    // The holder has to be in the scene already, as BuildLevelScene sees to. Without it the
    // template is not set, and the rest of the interface is built all the same.
    if (GameObject* assets = scene.Find(LevelAssets::OBJECT_NAME)) {
        if (auto* levelAssets = assets->GetComponent<LevelAssets>()) {
            levelAssets->criticalHitText = CriticalHitTemplate();
        }
    }
}

// Each heart places itself: the number of children the parent already has becomes its column, so
// hearts line up from left to right as they are made. With two there, the third lands at 2 * 108 =
// 216.
engine::Prefab HeartTemplate() {
    return [](Scene& scene, Transform* parent) -> GameObject& {
        // Counted before the heart is created, since the heart itself joins the parent and would
        // shift the row by one place. Without a parent it goes to 0.
        const float index = parent != nullptr ? static_cast<float>(parent->children().size()) : 0.0f;
        auto& rect = scene.CreateGameObject("Heart", parent).AddComponent<RectTransform>();
        rect.Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {index * (kHeartSize + kHeartGap), 0},
                 {kHeartSize, kHeartSize});
        rect.gameObject().AddComponent<engine::Image>().SetRaycastTarget(false);
        return rect.gameObject();
    };
}

// Places the row under the score label, 40 + 90 + 10 = 140 units below the top. The width, 6 * 108
// = 648, is room for six hearts; they are placed from the left edge, so it does not limit their
// number.
engine::Animator& AddHearts(Transform& root) {
    RectTransform& rect = ui::Element(root, "PlayerHealthDisplay",
                                      {.anchor = {0, 1},
                                       .pivot = {0, 1},
                                       .position = {kInset, -kInset - kLabelSize.y - 10.0f},
                                       .size = {6 * (kHeartSize + kHeartGap), kHeartSize}});
    auto& display = rect.gameObject().AddComponent<PlayerHealthDisplay>();
    display.heartTemplate = HeartTemplate();
    const auto texture = engine::Resources::Load<engine::Texture>("Textures/hud_hearts");
    for (int i = 0; i < PlayerHealthDisplay::HEART_SPRITE_COUNT; ++i) {
        // The pictures lie side by side in 16-texel cells, in the order of the display's indices:
        // index 2 is cut from x 32.
        display.heartTextures[static_cast<size_t>(i)] = engine::Sprite::Create(texture, {i * 16, 0, 16, 16});
    }
    return AddHideAnimation(rect.gameObject());
}

// Two bars, the sign every player reads as pause.
void AddPauseSign(Transform& parent, float height) {
    // Offsets and widths scale with the height: in the pause button, at 85 units, the bars are
    // about 22 wide and 18.7 off the middle, which leaves a gap of about 15 between them.
    for (float x : {-0.22f * height, 0.22f * height}) {
        auto& bar = ui::Element(parent, "Bar", {.position = {x, 0}, .size = {0.26f * height, height}});
        ui::AddBlock(bar, {.face = palette::kWhite,
                           .outlineColor = palette::kNight,
                           .outline = 6.0f,
                           .catchesPointers = false});
    }
}

engine::Animator& AddPauseButton(Transform& root, LevelUiManager& manager) {
    RectTransform& rect = ui::Element(root, "PauseButton",
                                      {.anchor = {0.5f, 1},
                                       .pivot = {0.5f, 1},
                                       .position = {0, -kInset / 2},
                                       .size = {kPauseButtonSize, kPauseButtonSize}});
    RectTransform& face = ui::AddBlock(rect, {.face = palette::kIndigo});
    AddPauseSign(face.transform(), 0.5f * kPauseButtonSize);
    // The weak reference makes a click do nothing once the manager is gone. The caption stays
    // empty because the sign on the block's face stands for it.
    ui::AddButton(rect, "", {}).onClick.AddListener([ui = engine::Weak<LevelUiManager>(&manager)] {
        if (ui) {
            ui->OnPauseButtonClicked();
        }
    });
    return AddHideAnimation(rect.gameObject());
}

void AddFpsCount(Transform& root) {
    RectTransform& rect = ui::Element(
        root, "FpsCount", {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 12}, .size = {400, 40}});
    ui::AddText(rect.gameObject(), "", {.size = 32.0f, .color = palette::kSilver, .catchesPointers = false});
    rect.gameObject().AddComponent<FpsCount>();
}

// Dims the round behind a dialog and keeps its taps from the controls below.
void AddBackdrop(Transform& dialog, float alpha) {
    // Unlike a Decoration this image stays a raycast target, which is what stops the taps. Callers
    // add it before the panel, so that the panel and its buttons lie over it.
    ui::Filled(dialog, "Backdrop")
        .gameObject()
        .AddComponent<engine::Image>(palette::WithAlpha(palette::kNight, alpha));
}

RectTransform& AddDialogPanel(Transform& dialog, Vec2 size) {
    RectTransform& panel = ui::Element(dialog, "Panel", {.size = size});
    ui::AddPanel(panel.gameObject(), {.color = palette::kIndigo, .texel = 8.0f});
    return panel;
}

// The caption is left empty for TextLocalizer, which gets the key. Being a template, it passes
// each caller's lambda to the listener as it is.
template <class Click>
void AddDialogButton(Transform& panel, const std::string& name, float y, engine::Color face, const char* key,
                     Click click) {
    RectTransform& rect = ui::Element(panel, name, {.position = {0, y}, .size = kDialogButtonSize});
    ui::AddBlock(rect, {.face = face});
    ui::AddButton(rect, "", {.size = kButtonFontSize}).onClick.AddListener(click);
    rect.gameObject().AddComponent<TextLocalizer>(key);
}

// Builds the dialog whole and leaves it inactive, so that it neither shows nor takes taps until it
// is activated. The button centres lie 190 units apart and the buttons are 160 tall, which leaves
// 30 between them.
GameObject& AddPauseDialog(Transform& root, LevelUiManager& manager) {
    RectTransform& dialog = ui::Filled(root, "PauseDialog");
    AddBackdrop(dialog.transform(), 0.7f);
    RectTransform& panel = AddDialogPanel(dialog.transform(), {780.0f, 620.0f});
    RectTransform& sign =
        ui::Element(panel.transform(), "Sign", {.anchor = {0.5f, 1}, .position = {0, -110}});
    AddPauseSign(sign.transform(), 110.0f);
    const engine::Weak<LevelUiManager> ui(&manager);
    AddDialogButton(panel.transform(), "ContinueButton", -20.0f, palette::kTeal, "level_button_continue",
                    [ui] {
                        if (ui) {
                            ui->OnContinueButtonClicked();
                        }
                    });
    AddDialogButton(panel.transform(), "QuitButton", -210.0f, palette::kRed, "level_button_quit", [ui] {
        if (ui) {
            ui->OnQuitButtonClicked();
        }
    });
    dialog.gameObject().SetActive(false);
    return dialog.gameObject();
}

// The box fits the 1240 wide game-over panel with 70 units to spare on each side. Its height
// follows the font: 120 * 1.4 = 168 for the title.
engine::Text& AddDialogText(Transform& panel, const std::string& name, float y, float size,
                            engine::Color color) {
    RectTransform& rect = ui::Element(panel, name, {.position = {0, y}, .size = {1100.0f, size * 1.4f}});
    return ui::AddText(rect.gameObject(), "",
                       {.size = size,
                        .color = color,
                        .horizontal = engine::HorizontalOverflow::Overflow,
                        .catchesPointers = false});
}

GameOverDialogController& AddGameOverDialog(Transform& root) {
    RectTransform& dialog = ui::Filled(root, "GameOverDialog");
    AddFadingGroup(dialog.gameObject());
    AddBackdrop(dialog.transform(), 0.75f);
    Transform& panel = AddDialogPanel(dialog.transform(), {1240.0f, 720.0f}).transform();
    AddDialogText(panel, "Title", 210.0f, 120.0f, palette::kRose)
        .gameObject()
        .AddComponent<TextLocalizer>("level_text_game_over");
    engine::Text& score = AddDialogText(panel, "GameOverScoreText", 40.0f, 72.0f, palette::kWhite);
    engine::Text& coins = AddDialogText(panel, "GameOverCoinsText", -80.0f, 72.0f, palette::kYellow);
    AddDialogText(panel, "TouchToContinue", -240.0f, 48.0f, palette::kSilver)
        .gameObject()
        .AddComponent<TextLocalizer>("level_text_touch_to_continue");
    // Switched off before the controller is added, so that the controller has its texts and
    // animator by the time the dialog is first activated.
    dialog.gameObject().SetActive(false);
    auto& controller = dialog.gameObject().AddComponent<GameOverDialogController>();
    controller.scoreText = &score;
    controller.coinsText = &coins;
    controller.crossfadeAnimator = Controller("dialog_fade");
    return controller;
}

// Escape, P and the pad's Start press the pause button while the game runs and the continue
// button while it is paused: the pause dialog covers the one and is there only with the other.
// With the level editor, P picks the next creature brush instead.
void BindPauseKeys(Scene& scene) {
    std::vector<engine::Key> keys{engine::Key::Escape, engine::Key::GamepadStart};
    if (!Features::Get().levelEditorEnabled) {
        keys.push_back(engine::Key::P);
    }
    engine::DesktopControls& desktop = scene.GetOrAddSystem<engine::EventSystem>().desktopControls();
    // Buttons are bound by object name, so these must match the names given in AddPauseButton and
    // AddPauseDialog.
    desktop.BindButton({"PauseButton", keys});
    desktop.BindButton({"ContinueButton", keys});
}

} // namespace

// Needs the asset holder and the controls in the scene first, the order BuildLevelScene keeps. The
// manager component is added before the parts, because the clicks of the pause button and the
// pause dialog refer to it.
void BuildLevelHud(Scene& scene) {
    auto& hudCanvas = scene.CreateGameObject("Canvas").AddComponent<engine::Canvas>();
    // Above every other canvas of the level, so that the dialogs cover the controls and take their taps.
    hudCanvas.SetSortingOrder(kHudSortingOrder);
    Transform& canvas = hudCanvas.transform();
    RectTransform& root = ui::Filled(canvas, "LevelUi");
    auto& manager = root.gameObject().AddComponent<LevelUiManager>();
    Transform& hud = root.transform();

    AddLowHealthImage(hud);
    AddOverlayTexts(scene, hud);
    // What sits at the edges stays clear of notches and rounded corners.
    Transform& edges = ui::SafeArea(hud, "SafeArea").transform();
    AddLabel(edges, LevelManager::SCORE_TEXT_OBJECT_NAME, {0, 1}, engine::TextAnchor::UpperLeft);
    AddCoinLabel(edges);
    manager.uiElementsToHideOnGameOver.emplace_back(&AddHearts(edges));
    manager.uiElementsToHideOnGameOver.emplace_back(&AddPauseButton(edges, manager));
    // The controls have a canvas of their own, so they are found by name and get their group and
    // animator here. A scene without them just has nothing more to hide.
    if (GameObject* controls = scene.Find(kLevelControlsCanvasName)) {
        manager.uiElementsToHideOnGameOver.emplace_back(&AddHideAnimation(*controls));
    }
    AddFpsCount(edges);
    AddUnsavedProgressNotice(canvas);

    auto& dialogs = root.gameObject().AddComponent<LevelDialogsController>();
    // The dialogs hang on the full root, not on the safe area, so that their backdrops reach the
    // screen edges. They come after the edge elements so as to cover the pause button.
    dialogs.pauseDialog = &AddPauseDialog(hud, manager);
    dialogs.gameOverDialog = &AddGameOverDialog(hud);
    BindPauseKeys(scene);
}

} // namespace quorvale
