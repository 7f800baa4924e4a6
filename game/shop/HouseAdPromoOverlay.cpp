#include "game/shop/HouseAdPromoOverlay.h"

#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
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

constexpr Color kNight = Color::FromRgba8(34, 32, 52);
constexpr Color kIndigo = Color::FromRgba8(63, 63, 116);
constexpr Color kYellow = Color::FromRgba8(251, 242, 54);
constexpr Color kOrange = Color::FromRgba8(223, 113, 38);
constexpr Color kRed = Color::FromRgba8(172, 50, 50);
constexpr Color kWhite = Color::FromRgba8(255, 255, 255);
// A texel of the art in canvas units before it is snapped to whole screen pixels.
constexpr float kTexelUnits = 9.0f;
constexpr float kBadgeSize = 180.0f;

// The texel size nearest kTexelUnits that covers a whole number of screen pixels, so the art
// stays crisp on any screen.
float SnappedTexel() {
    const float scale = engine::Canvas::ScaleFactorFor(engine::Canvas::CurrentScreenSize());
    if (scale <= 0.0f) {
        return kTexelUnits;
    }
    return std::max(1.0f, std::round(kTexelUnits * scale)) / scale;
}

RectTransform& Element(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
    return parent.scene()
        .CreateGameObject(name, &parent.transform())
        .AddComponent<RectTransform>()
        .Set(anchor, anchor, {0.5f, 0.5f}, position, size);
}

RectTransform& Filled(GameObject& parent, const char* name, float inset) {
    RectTransform& rect =
        parent.scene().CreateGameObject(name, &parent.transform()).AddComponent<RectTransform>();
    rect.Stretch(inset, inset, inset, inset);
    return rect;
}

// A dark-edged block in the pixel style: an outline of one texel around a flat face.
GameObject& Block(RectTransform& rect, Color face, float texel) {
    rect.gameObject().AddComponent<Image>(kNight);
    Filled(rect.gameObject(), "Face", texel).gameObject().AddComponent<Image>(face).SetRaycastTarget(false);
    return rect.gameObject();
}

Text& Label(GameObject& parent, const std::string& text, float size, Color color, Vec2 offset = {}) {
    RectTransform& rect = Filled(parent, "Label", 0.0f);
    rect.SetAnchoredPosition(offset);
    Text& label = rect.gameObject().AddComponent<Text>(text, size);
    label.SetColor(color);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetHorizontalOverflow(engine::HorizontalOverflow::Overflow);
    label.SetVerticalOverflow(engine::VerticalOverflow::Overflow);
    return label;
}

void AddTitle(GameObject& root, float texel) {
    RectTransform& title = Element(root, "Title", {0.5f, 1.0f}, {0, -130}, {1200, 180});
    const float shadow = 2.0f * texel;
    Label(title.gameObject(), "Quorvale", 160, kOrange, {shadow, -shadow});
    Label(title.gameObject(), "Quorvale", 160, kYellow);
}

RectTransform& CoinIcon(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, float texel) {
    RectTransform& icon = Element(parent, name, anchor, position, Vec2{16, 16} * texel);
    auto texture = engine::Resources::Load<engine::Texture>("Textures/gallery_ui");
    Image& coin = icon.gameObject().AddComponent<Image>(engine::Sprite::Create(texture, {64, 0, 16, 16}));
    coin.SetRaycastTarget(false);
    if (!texture) {
        coin.SetColor(Color::Clear());
    }
    return icon;
}

// The coins the knight of the reel has picked up, like the counter of a round.
Text& AddCoinCounter(GameObject& root, float texel) {
    const Vec2 at{40 + 8 * texel, 100};
    CoinIcon(root, "CoinCounterIcon", {0.0f, 0.0f}, at, texel);
    RectTransform& rect =
        root.scene().CreateGameObject("CoinCounter", &root.transform()).AddComponent<RectTransform>();
    rect.Set({0, 0}, {0, 0}, {0, 0.5f}, at + Vec2{7 * texel, 0}, {200, 100});
    Text& label = rect.gameObject().AddComponent<Text>("0", 80);
    label.SetColor(kYellow);
    label.SetAlignment(engine::TextAnchor::MiddleLeft);
    label.SetHorizontalOverflow(engine::HorizontalOverflow::Overflow);
    return label;
}

Text& AddCountdown(GameObject& root, float texel, GameObject*& rewardIcon) {
    RectTransform& badge = Element(root, "Countdown", {0.0f, 1.0f},
                                   {40 + kBadgeSize / 2, -40 - kBadgeSize / 2}, {kBadgeSize, kBadgeSize});
    Block(badge, kIndigo, texel);
    RectTransform& icon = CoinIcon(badge.gameObject(), "RewardCoin", {0.5f, 0.5f}, {}, texel);
    icon.gameObject().SetActive(false);
    rewardIcon = &icon.gameObject();
    return Label(badge.gameObject(), "", 100, kWhite);
}

RectTransform& AddCloseButton(GameObject& root, float texel, std::function<void()> closeTapped) {
    RectTransform& rect = Element(root, HouseAdPromoOverlay::kCloseButtonName, {1.0f, 1.0f},
                                  {-40 - kBadgeSize / 2, -40 - kBadgeSize / 2}, {kBadgeSize, kBadgeSize});
    Block(rect, kRed, texel);
    Label(rect.gameObject(), "X", 100, kWhite);
    rect.gameObject().AddComponent<engine::Button>().onClick.AddListener(std::move(closeTapped));
    return rect;
}

RectTransform& AddProgressBar(GameObject& root, float texel) {
    RectTransform& bar =
        root.scene().CreateGameObject("Progress", &root.transform()).AddComponent<RectTransform>();
    bar.Set({0.22f, 0.0f}, {0.78f, 0.0f}, {0.5f, 0.5f}, {0, 100}, {0, 4 * texel});
    bar.gameObject().AddComponent<Image>(kNight).SetRaycastTarget(false);
    RectTransform& track = Filled(bar.gameObject(), "Track", texel);
    track.gameObject().AddComponent<Image>(kIndigo).SetRaycastTarget(false);
    RectTransform& fill = Filled(track.gameObject(), "Fill", 0.0f);
    fill.gameObject().AddComponent<Image>(kYellow).SetRaycastTarget(false);
    return fill;
}

PromoReel& AddReel(GameObject& root, float texel) {
    const float height = PromoReel::kRows * 16.0f * texel;
    RectTransform& frame =
        root.scene().CreateGameObject("Stage", &root.transform()).AddComponent<RectTransform>();
    frame.Set({0.0f, 0.5f}, {1.0f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {0, height + 4 * texel});
    frame.gameObject().AddComponent<Image>(kIndigo).SetRaycastTarget(false);
    RectTransform& reel =
        root.scene().CreateGameObject("Reel", &frame.transform()).AddComponent<RectTransform>();
    reel.Stretch(0, 2 * texel, 0, 2 * texel);
    return reel.gameObject().AddComponent<PromoReel>(texel);
}

} // namespace

void HouseAdPromoOverlay::Open(std::function<void()> closeTapped) {
    Close();
    closeTapped_ = std::move(closeTapped);
    open_ = true;
    Build();
}

void HouseAdPromoOverlay::Build() {
    engine::SceneManager* scenes = engine::SceneManager::Current();
    if (scenes == nullptr) {
        return;
    }
    const float texel = SnappedTexel();
    GameObject& root = scenes->active().CreateGameObject(kObjectName);
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetSortingLayer(static_cast<int>(SortingLayerId::UI_2));
    canvas.SetSortingOrder(kSortingOrder);
    // The backdrop catches every pointer that misses the close button.
    Filled(root, "Backdrop", 0.0f).gameObject().AddComponent<Image>(kNight);
    reel_ = &AddReel(root, texel);
    AddTitle(root, texel);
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
    if (!root_) {
        Build();
    }
    if (PromoReel* reel = reel_.get()) {
        reel->Play(secondsWatched);
        if (Text* coins = coinCount_.get()) {
            coins->SetText(std::to_string(reel->coinsCollected()));
        }
    }
    const bool finished = secondsLeft <= 0.0f;
    if (Text* countdown = countdown_.get()) {
        countdown->SetText(finished ? "" : std::to_string(static_cast<int>(std::ceil(secondsLeft))));
    }
    if (GameObject* icon = rewardIcon_.get()) {
        icon->SetActive(finished);
    }
    if (RectTransform* fill = progressFill_.get()) {
        const float total = secondsWatched + secondsLeft;
        fill->SetAnchorMax({total > 0.0f ? std::clamp(secondsWatched / total, 0.0f, 1.0f) : 1.0f, 1.0f});
    }
    if (RectTransform* button = closeButton_.get()) {
        // Once the reward is earned the close button beckons.
        const float pulse = finished ? 1.0f + 0.08f * std::sin(secondsWatched * 8.0f) : 1.0f;
        button->SetLocalScale({pulse, pulse, 1.0f});
    }
}

void HouseAdPromoOverlay::Close() {
    open_ = false;
    closeTapped_ = nullptr;
    if (GameObject* root = root_.get()) {
        // Hidden at once, so it neither draws nor takes a pointer for the rest of the frame.
        root->SetActive(false);
        root->scene().Destroy(*root);
    }
    root_.reset();
}

} // namespace quorvale
