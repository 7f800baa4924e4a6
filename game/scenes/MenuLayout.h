#pragma once

#include "engine/core/Math.h"

namespace engine {
class Scene;
class Transform;
} // namespace engine

namespace quorvale {

class MenuManager;

// Where the menu's cards go. Each carousel's cards are the children of its content, in the order
// of their ids; the upgrade cards are children of their row, placed at UpgradeCardPosition.
struct MenuSlots {
    engine::Transform* ui = nullptr;
    // Inside the screen's unsafe edges: what a thumb or an eye must reach goes here, while
    // full-screen backdrops go on `ui`.
    engine::Transform* safeArea = nullptr;
    engine::Transform* mapCards = nullptr;
    engine::Transform* heroCards = nullptr;
    engine::Transform* upgradeCards = nullptr;
};

// Sizes of the cards the carousels and the row are laid out for, in canvas units.
inline constexpr engine::Vec2 kMapCardSize{560.0f, 500.0f};
inline constexpr engine::Vec2 kHeroCardSize{340.0f, 400.0f};
inline constexpr engine::Vec2 kUpgradeCardSize{270.0f, 220.0f};
inline constexpr int kUpgradeCardCount = 4;

// The anchored position of the upgrade card of that index in its row.
engine::Vec2 UpgradeCardPosition(int index);

// The menu's canvas "Ui": backdrop, and inside its safe area the tabs, coin counter, dialog
// buttons, the two sections with their carousels, the lynx switch and the start and shop buttons,
// bound to the manager. The
// manager's section and carousel fields are set.
MenuSlots BuildMenuLayout(engine::Scene& scene, MenuManager& manager);

} // namespace quorvale
