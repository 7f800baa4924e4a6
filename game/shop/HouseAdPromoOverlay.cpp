/*
 * Draws the house video's overlay and keeps it in step with the playback time. Open stores the
 * callback and builds the object tree, Show pushes the current seconds into the reel, counter,
 * countdown, bar and close button, and Close takes the tree down. The helpers before the class
 * methods create one part apiece, and several return the piece that Show changes later. An open
 * flag separate from the root reference tells an overlay that was closed from one whose objects
 * vanished with their scene, which Show builds again.
 */
#include "game/shop/HouseAdPromoOverlay.h"

#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/SortingLayerId.h"
#include "game/shop/PromoReel.h"
#include "game/ui/common/UiKit.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace quorvale {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::Vec2;

// A texel of the art in canvas units before it is snapped to whole screen pixels.
constexpr float kTexelUnits = 9.0f;
constexpr float kBadgeSize = 180.0f;

// The texel size nearest kTexelUnits that covers a whole number of screen pixels, so the art
// stays crisp on any screen.
float SnappedTexel() {
    const float scale = engine::Canvas::ScaleFactorFor(engine::Canvas::CurrentScreenSize());
    // Without a usable scale there is nothing to snap to, and the division below would fail.
    if (scale <= 0.0f) {
        return kTexelUnits;
    }
    // Rounds in screen pixels, then converts back to canvas units. At a scale of 0.5, 9 units are
    // 4.5 pixels, which round to 5 and give 10 units. The lower bound of one pixel keeps the art
    // from vanishing on tiny screens.
    return std::max(1.0f, std::round(kTexelUnits * scale)) / scale;
}

// Overflow in both directions lets large captions run past their rectangle instead of being
// wrapped or cut.
ui::TextStyle Caption(float size, Color color) {
    return {.size = size,
            .color = color,
            .horizontal = engine::HorizontalOverflow::Overflow,
            .vertical = engine::VerticalOverflow::Overflow};
}

void AddTitle(GameObject& root, float texel) {
    RectTransform& title = ui::Element(root.transform(), "Title",
                                       {.anchor = {0.5f, 1.0f}, .position = {0, -130}, .size = {1200, 180}});
    // The shadow is the same word two texels to the right and down, added first so that the yellow
    // copy lies over it.
    const float shadow = 2.0f * texel;
    ui::Label(title.transform(), "Quorvale", Caption(160, palette::kOrange), {shadow, -shadow});
    ui::Label(title.transform(), "Quorvale", Caption(160, palette::kYellow));
}

RectTransform& CoinIcon(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, float texel) {
    RectTransform& icon = ui::Element(parent.transform(), name,
                                      {.anchor = anchor, .position = position, .size = Vec2{16, 16} * texel});
    const engine::Sprite sprite = PromoReel::CoinSprite();
    Image& coin = icon.gameObject().AddComponent<Image>(sprite);
    coin.SetRaycastTarget(false);
    // Without its texture the image would show as a plain block, so it is made transparent
    // instead.
    if (!sprite.texture) {
        coin.SetColor(Color::Clear());
    }
    return icon;
}

// The coins the archer of the reel has picked up, like the counter of a round.
Text& AddCoinCounter(GameObject& root, float texel) {
    // The icon is 16 texels wide, so a centre 8 texels in leaves a margin of 40 units. At 9 units
    // per texel the centre is at 112, and the number starts 7 texels further on, at 175.
    const Vec2 at{40 + 8 * texel, 100};
    CoinIcon(root, "CoinCounterIcon", {0.0f, 0.0f}, at, texel);
    RectTransform& rect = ui::Element(
        root.transform(), "CoinCounter",
        {.anchor = {0, 0}, .pivot = {0, 0.5f}, .position = at + Vec2{7 * texel, 0}, .size = {200, 100}});
    return ui::AddText(rect.gameObject(), "0",
                       {.size = 80,
                        .color = palette::kYellow,
                        .alignment = engine::TextAnchor::MiddleLeft,
                        .horizontal = engine::HorizontalOverflow::Overflow});
}

// The badge holds two things in one spot: the seconds while waiting and the reward coin
// afterwards. The label is returned and the coin handed out through rewardIcon, because Show
// switches between them.
Text& AddCountdown(GameObject& root, float texel, GameObject*& rewardIcon) {
    RectTransform& badge = ui::Element(root.transform(), "Countdown",
                                       {.anchor = {0.0f, 1.0f},
                                        .position = {40 + kBadgeSize / 2, -40 - kBadgeSize / 2},
                                        .size = {kBadgeSize, kBadgeSize}});
    ui::AddBlock(badge, {.face = palette::kIndigo, .outline = texel});
    RectTransform& icon = CoinIcon(badge.gameObject(), "RewardCoin", {0.5f, 0.5f}, {}, texel);
    // Hidden from the start; Show turns it on when no seconds are left.
    icon.gameObject().SetActive(false);
    rewardIcon = &icon.gameObject();
    return ui::Label(badge.transform(), "", Caption(100, palette::kWhite));
}

RectTransform& AddCloseButton(GameObject& root, float texel, std::function<void()> closeTapped) {
    RectTransform& rect = ui::Element(root.transform(), HouseAdPromoOverlay::kCloseButtonName,
                                      {.anchor = {1.0f, 1.0f},
                                       .position = {-40 - kBadgeSize / 2, -40 - kBadgeSize / 2},
                                       .size = {kBadgeSize, kBadgeSize}});
    ui::AddBlock(rect, {.face = palette::kRed, .outline = texel});
    ui::AddButton(rect, "X", Caption(100, palette::kWhite)).onClick.AddListener(std::move(closeTapped));
    return rect;
}

RectTransform& AddProgressBar(GameObject& root, float texel) {
    RectTransform& bar =
        root.scene().CreateGameObject("Progress", &root.transform()).AddComponent<RectTransform>();
    // The width comes from the anchors alone, 22% to 78% of the parent, so the bar grows with the
    // screen; the size adds only the height of 4 texels.
    bar.Set({0.22f, 0.0f}, {0.78f, 0.0f}, {0.5f, 0.5f}, {0, 100}, {0, 4 * texel});
    RectTransform& track =
        ui::AddBlock(bar, {.face = palette::kIndigo, .outline = texel, .catchesPointers = false});
    // The fill starts out covering the track, and Show moves its right anchor to set the progress.
    RectTransform& fill = ui::Filled(track.transform(), "Fill");
    fill.gameObject().AddComponent<Image>(palette::kYellow).SetRaycastTarget(false);
    return fill;
}

PromoReel& AddReel(GameObject& root, float texel) {
    // Four rows of 16 texels at 9 units make 576. The frame adds 4 texels, which leaves a border
    // of 2 above and below the reel.
    const float height = PromoReel::kRows * 16.0f * texel;
    RectTransform& frame =
        root.scene().CreateGameObject("Stage", &root.transform()).AddComponent<RectTransform>();
    frame.Set({0.0f, 0.5f}, {1.0f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {0, height + 4 * texel});
    frame.gameObject().AddComponent<Image>(palette::kIndigo).SetRaycastTarget(false);
    RectTransform& reel =
        root.scene().CreateGameObject("Reel", &frame.transform()).AddComponent<RectTransform>();
    // The inset takes the border off again, so the reel is exactly kRows cells high. The rectangle
    // has to be ready before PromoReel is added, since the reel takes its width from it.
    reel.Stretch(0, 2 * texel, 0, 2 * texel);
    return reel.gameObject().AddComponent<PromoReel>(texel);
}

} // namespace

void HouseAdPromoOverlay::Open(std::function<void()> closeTapped) {
    // Must come before the assignments, because Close clears the callback and the open flag. It
    // also makes a second Open replace the first overlay rather than stack another on it.
    Close();
    // Kept as a member because Show may have to build the overlay again and connect a new button.
    closeTapped_ = std::move(closeTapped);
    open_ = true;
    Build();
}

void HouseAdPromoOverlay::Build() {
    engine::SceneManager* scenes = engine::SceneManager::Current();
    // The overlay stays open without a root in this case, so the next Show tries again.
    if (scenes == nullptr) {
        return;
    }
    // Measured once per build and passed to every part, so that they all share one pixel grid.
    const float texel = SnappedTexel();
    GameObject& root = scenes->active().CreateGameObject(kObjectName);
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetSortingLayer(static_cast<int>(SortingLayerId::UI_2));
    canvas.SetSortingOrder(kSortingOrder);
    // The backdrop catches every pointer that misses the close button.
    ui::Filled(root.transform(), "Backdrop").gameObject().AddComponent<Image>(palette::kNight);
    reel_ = &AddReel(root, texel);
    AddTitle(root, texel);
    // AddCountdown needs a plain pointer to write to, which the weak member can't offer.
    GameObject* rewardIcon = nullptr;
    countdown_ = &AddCountdown(root, texel, rewardIcon);
    rewardIcon_ = rewardIcon;
    progressFill_ = &AddProgressBar(root, texel);
    coinCount_ = &AddCoinCounter(root, texel);
    // A copy of the callback, so a tap never reaches back into an overlay that is gone.
    closeButton_ = &AddCloseButton(root, texel, [closeTapped = closeTapped_] {
        if (closeTapped) {
            closeTapped();
        }
    });
    root_ = &root;
}

void HouseAdPromoOverlay::Show(float secondsWatched, float secondsLeft) {
    if (!open_) {
        return;
    }
    // The objects went with their scene, or could not be built earlier. The rest of this call then
    // fills in the new parts, and the checks below cover a build that made nothing.
    if (!root_) {
        Build();
    }
    if (PromoReel* reel = reel_.get()) {
        reel->Play(secondsWatched);
        // Read after Play, which counts the coins anew for the time shown.
        if (Text* coins = coinCount_.get()) {
            coins->SetText(std::to_string(reel->coinsCollected()));
        }
    }
    const bool finished = secondsLeft <= 0.0f;
    if (Text* countdown = countdown_.get()) {
        // Rounding up keeps "0" from showing while time remains: 4.2 seconds read "5" and 0.3 read
        // "1".
        countdown->SetText(finished ? "" : std::to_string(static_cast<int>(std::ceil(secondsLeft))));
    }
    if (GameObject* icon = rewardIcon_.get()) {
        icon->SetActive(finished);
    }
    if (RectTransform* fill = progressFill_.get()) {
        // With 5 seconds watched and 15 left the fill reaches 0.25 of the track. A total of zero
        // counts as complete, which also avoids dividing by zero.
        const float total = secondsWatched + secondsLeft;
        fill->SetAnchorMax({total > 0.0f ? std::clamp(secondsWatched / total, 0.0f, 1.0f) : 1.0f, 1.0f});
    }
    if (RectTransform* button = closeButton_.get()) {
        // Once the reward is earned the close button beckons.
        const float pulse = finished ? 1.0f + 0.08f * std::sin(secondsWatched * 8.0f) : 1.0f;
        // The pulse swings between 0.92 and 1.08 about every 0.79 seconds; before the end the
        // scale is set back to 1.
        button->SetLocalScale({pulse, pulse, 1.0f});
    }
}

// Harmless when nothing is open, which the destructor and Open rely on. The callback is dropped
// without being called.
void HouseAdPromoOverlay::Close() {
    open_ = false;
    closeTapped_ = nullptr;
    if (GameObject* root = root_.get()) {
        // Hidden at once, so it neither draws nor takes a pointer for the rest of the frame.
        root->SetActive(false);
        root->scene().Destroy(*root);
    }
    // root() gives null from here on, and a following Open starts with a fresh tree.
    root_.reset();
}

} // namespace quorvale
