#pragma once

namespace engine {
class Scene;
}

namespace quorvale {

inline constexpr const char* kSplashSceneName = "Splash";

// The first scene: the game's logo, its maker's, the version, then the menu.
void BuildSplashScene(engine::Scene& scene);

} // namespace quorvale
