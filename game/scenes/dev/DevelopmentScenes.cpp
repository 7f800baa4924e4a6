/*
 * Keeps the development scenes in one table that serves both registration and the lookup by name,
 * so the two cannot disagree.
 */
#include "game/scenes/dev/DevelopmentScenes.h"

#include "game/scenes/dev/Arena.h"
#include "game/scenes/dev/ColliderDebugToggle.h"
#include "game/scenes/dev/GalleryScene.h"
#include "game/scenes/dev/HeroShowcase.h"
#include "game/scenes/dev/UiGallery.h"

#include <algorithm>
#include <array>

namespace quorvale {
namespace {

struct DevelopmentScene {
    const char* name;
    void (*build)(engine::Scene&);
};

// The size must match the rows: a fifth row would not compile, while a removed one would leave an
// entry with a null name, which the comparison in IsDevelopmentScene cannot take.
constexpr std::array<DevelopmentScene, 4> kScenes{{
    {kGallerySceneName, &BuildGalleryScene},
    {kUiGallerySceneName, &BuildUiGallery},
    {kArenaSceneName, &BuildArenaScene},
    {kHeroShowcaseSceneName, &BuildHeroShowcaseScene},
}};

} // namespace

void RegisterDevelopmentScenes(engine::SceneManager& scenes) {
    for (const DevelopmentScene& scene : kScenes) {
        scenes.Register(scene.name, scene.build);
    }
    scenes.AddToEveryScene(&ColliderDebugToggle::AddTo);
}

bool IsDevelopmentScene(std::string_view name) {
    return std::any_of(kScenes.begin(), kScenes.end(),
                       [name](const DevelopmentScene& scene) { return name == scene.name; });
}

} // namespace quorvale
