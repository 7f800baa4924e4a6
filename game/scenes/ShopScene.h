#pragma once

namespace engine {
class Scene;
}

namespace quorvale {

inline constexpr const char* kShopSceneName = "Shop";

// The shop: its interface with the share card and the dialogs, the transition, and the manager.
void BuildShopScene(engine::Scene& scene);

} // namespace quorvale
