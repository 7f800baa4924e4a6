#include "game/scenes/GameScenes.h"

#include "game/core/Features.h"
#include "game/scenes/dev/GalleryScene.h"
#include "game/scenes/dev/UiGallery.h"

namespace quorvale {

void RegisterGameScenes(engine::SceneManager& scenes) {
    scenes.Register(kStartSceneName, [](engine::Scene&) {});
    if (!Features::Get().isRelease) {
        scenes.Register(kGallerySceneName, BuildGalleryScene);
        scenes.Register(kUiGallerySceneName, BuildUiGallery);
    }
}

} // namespace quorvale
