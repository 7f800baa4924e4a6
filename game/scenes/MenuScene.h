#pragma once

#include "engine/scene/Scene.h"

namespace quorvale {

inline constexpr const char* kMenuSceneName = "Menu";

// The menu: the map and hero sections with their carousels, the coin counter, the start and shop
// buttons, the dialogs, the transition and the manager.
void BuildMenuScene(engine::Scene& scene);

// The menu's sounds, made by the menu or the shop, whichever opens first.
engine::Prefab MenuAssetsTemplate();

} // namespace quorvale
