#include "game/scenes/LevelScene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/Features.h"
#include "game/level/CreaturesManager.h"
#include "game/level/HeroHaptics.h"
#include "game/level/LevelAssets.h"
#include "game/level/LevelEditorLayout.h"
#include "game/level/LevelManager.h"
#include "game/level/RoundDeviceUse.h"
#include "game/level/TilesManager.h"
#include "game/scenes/LevelAssetsSetup.h"
#include "game/scenes/LevelCamera.h"
#include "game/scenes/LevelControlsLayout.h"
#include "game/scenes/LevelHudLayout.h"
#include "game/scenes/SceneTransitionLayout.h"

namespace quorvale {

using engine::GameObject;
using engine::Scene;

void BuildLevelScene(Scene& scene) {
    AddLevelCamera(scene);
    SetUpLevelAssets(scene.CreateGameObject(LevelAssets::OBJECT_NAME).AddComponent<LevelAssets>());
    AddLevelControls(scene);
    BuildLevelHud(scene);
    AddSceneTransition(scene);

    GameObject& manager = scene.CreateGameObject(LevelManager::OBJECT_NAME);
    scene.CreateGameObject("TilesManager", &manager.transform()).AddComponent<TilesManager>();
    scene.CreateGameObject("CreaturesManager", &manager.transform()).AddComponent<CreaturesManager>();
    // Last: its set-up finds everything above and loads the level.
    manager.AddComponent<LevelManager>();
    manager.AddComponent<HeroHaptics>();
    manager.AddComponent<RoundDeviceUse>();
    // The scenes built on this one (the arena, the hero showcase) put rooms of their own over the
    // level, which must never be saved as its document.
    if (!Features::Get().isRelease) {
        AddLevelEditor(scene, scene.name() == kLevelSceneName);
    }
}

} // namespace quorvale
