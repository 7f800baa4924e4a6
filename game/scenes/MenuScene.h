#pragma once

namespace engine {
class Scene;
}

namespace quorvale {

inline constexpr const char* kMenuSceneName = "Menu";

// The menu: the map and hero sections with their carousels, the coin counter, the start and shop
// buttons, the dialogs, the transition and the manager.
void BuildMenuScene(engine::Scene& scene);

} // namespace quorvale
