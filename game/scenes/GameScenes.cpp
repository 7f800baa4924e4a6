#include "game/scenes/GameScenes.h"

namespace quorvale {

void RegisterGameScenes(engine::SceneManager& scenes) {
    scenes.Register(kStartSceneName, [](engine::Scene&) {});
}

} // namespace quorvale
