#pragma once

namespace engine {
class Scene;
}

namespace quorvale {

inline constexpr const char* kLevelSceneName = "Level";
inline constexpr const char* kCameraObjectName = "Camera";

// The level: the manager with its tile layer and creature list, the asset holder, the camera over
// the tiled sea, the touch controls and the HUD with its dialogs.
void BuildLevelScene(engine::Scene& scene);

} // namespace quorvale
