/*
 * Fills the game's own registries first, then hands the scene manager one builder under each
 * scene's name.
 */
#include "game/scenes/GameScenes.h"

#include "game/scenes/CreatureClasses.h"
#include "game/scenes/GameStateHash.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/ShopScene.h"
#include "game/scenes/SplashScene.h"
#include "game/survival/SurvivalModeManager.h"

namespace quorvale {

void RegisterGameScenes(engine::SceneManager& scenes) {
    RegisterCreatureClasses();
    RegisterSurvivalMode();
    RegisterGameStateHash();
    // Passes the builder function itself, not a built scene, so this call creates no scene
    // objects.
    scenes.Register(kSplashSceneName, BuildSplashScene);
    scenes.Register(kMenuSceneName, BuildMenuScene);
    scenes.Register(kLevelSceneName, BuildLevelScene);
    scenes.Register(kShopSceneName, BuildShopScene);
}

} // namespace quorvale
