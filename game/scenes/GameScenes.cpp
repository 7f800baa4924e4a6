#include "game/scenes/GameScenes.h"

#include "game/core/Features.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/dev/Arena.h"
#include "game/scenes/dev/ColliderDebugToggle.h"
#include "game/scenes/dev/GalleryScene.h"
#include "game/scenes/dev/UiGallery.h"

namespace quorvale {
namespace {

// In the development presets every scene also gets the developer's tools.
engine::SceneManager::Builder WithDevelopmentTools(engine::SceneManager::Builder builder) {
    if (Features::Get().isRelease) {
        return builder;
    }
    return [builder = std::move(builder)](engine::Scene& scene) {
        builder(scene);
        ColliderDebugToggle::AddTo(scene);
    };
}

} // namespace

void RegisterGameScenes(engine::SceneManager& scenes) {
    scenes.Register(kLevelSceneName, WithDevelopmentTools(BuildLevelScene));
    if (!Features::Get().isRelease) {
        scenes.Register(kGallerySceneName, WithDevelopmentTools(BuildGalleryScene));
        scenes.Register(kUiGallerySceneName, WithDevelopmentTools(BuildUiGallery));
        scenes.Register(kArenaSceneName, WithDevelopmentTools(BuildArenaScene));
    }
}

} // namespace quorvale
