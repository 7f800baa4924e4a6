#pragma once

#include "engine/platform/HouseAdOverlay.h"
#include "engine/scene/Object.h"

#include <functional>

namespace engine {
class GameObject;
class RectTransform;
class Text;
} // namespace engine

namespace quorvale {

class PromoReel;

// The house video as the game's own promo: a full-screen canvas above every other UI that shows
// the promo reel, the game's name, the seconds left until the reward and a close button, and keeps
// every pointer from what lies below. It refers to its objects weakly: should the scene change
// while it is open, it puts itself over the new scene, so the player can always close it.
class HouseAdPromoOverlay final : public engine::HouseAdOverlay {
public:
    static constexpr const char* kObjectName = "HouseAdOverlay";
    static constexpr const char* kCloseButtonName = "CloseButton";
    static constexpr int kSortingOrder = 1000;

    ~HouseAdPromoOverlay() override { Close(); }

    void Open(std::function<void()> closeTapped) override;
    void Show(float secondsWatched, float secondsLeft) override;
    void Close() override;

    // The overlay's root object while it is on the screen, else null.
    engine::GameObject* root() const { return root_.get(); }

private:
    // Over the active scene; nothing without a running application.
    void Build();

    std::function<void()> closeTapped_;
    bool open_ = false;
    engine::Weak<engine::GameObject> root_;
    engine::Weak<PromoReel> reel_;
    engine::Weak<engine::Text> countdown_;
    engine::Weak<engine::Text> coinCount_;
    engine::Weak<engine::GameObject> rewardIcon_;
    engine::Weak<engine::RectTransform> progressFill_;
    engine::Weak<engine::RectTransform> closeButton_;
};

} // namespace quorvale
