#pragma once

#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Scene;
class Transform;
} // namespace engine

namespace quorvale {

class MenuManager;

// The shop's interface on a canvas of its own: the plank wall under a striped awning, and inside
// the safe area the sign, the back button, the coin counter ("CoinsText") and the share card.
// Returns the full-screen root, where the dialogs go last so that they cover the rest.
engine::Transform& BuildShopLayout(engine::Scene& scene);

// The "Dialogs" holder with the okay dialog, switched off, over the rest of the shop's interface.
void AddShopDialogs(engine::Transform& root);

// The offer of a rewarded video: a card that shows itself while a video is ready. Its object
// carries the RewardedAdButton; the scene's AdsManager must exist before it is added.
engine::GameObject& AddVideoOffer(engine::Transform& parent, engine::Vec2 anchor, engine::Vec2 position);

// The rewarded videos of the menu: the AdsManager with the app's unit ids, the loading that the
// menu manager starts, and the offer on the menu's canvas.
void AddRewardedVideos(engine::Scene& scene, engine::Transform& menuUi, MenuManager& manager);

} // namespace quorvale
