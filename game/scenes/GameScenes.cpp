#include "game/scenes/GameScenes.h"

#include "game/scenes/CreatureClasses.h"
#include "game/scenes/LevelScene.h"

namespace quorvale {

void RegisterGameScenes(engine::SceneManager& scenes) {
    RegisterCreatureClasses();
    scenes.Register(kLevelSceneName, BuildLevelScene);
}

} // namespace quorvale
