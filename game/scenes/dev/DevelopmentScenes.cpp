#include "game/scenes/dev/DevelopmentScenes.h"

#include "game/scenes/dev/Arena.h"
#include "game/scenes/dev/ColliderDebugToggle.h"
#include "game/scenes/dev/GalleryScene.h"
#include "game/scenes/dev/UiGallery.h"

namespace quorvale {

void RegisterDevelopmentScenes(engine::SceneManager& scenes) {
    scenes.Register(kGallerySceneName, BuildGalleryScene);
    scenes.Register(kUiGallerySceneName, BuildUiGallery);
    scenes.Register(kArenaSceneName, BuildArenaScene);
    scenes.AddToEveryScene(&ColliderDebugToggle::AddTo);
}

} // namespace quorvale
