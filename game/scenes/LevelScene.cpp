#include "game/scenes/LevelScene.h"

#include "assets/Palette.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/SortingLayerId.h"
#include "game/level/CreaturesManager.h"
#include "game/level/LevelAssets.h"
#include "game/level/LevelManager.h"
#include "game/level/TilesManager.h"
#include "game/scenes/LevelAssetsSetup.h"
#include "game/scenes/LevelHudLayout.h"

namespace quorvale {
namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vec2;

// The camera shows the whole arena with half a cell of sea around it.
constexpr float kCameraMargin = 0.5f;

engine::Camera& AddCamera(Scene& scene) {
    auto& camera = scene.CreateGameObject(kCameraObjectName).AddComponent<engine::Camera>();
    camera.SetBackgroundColor(palette::kOcean);
    return camera;
}

// One world unit square from its lower-left corner; the level manager stretches it over the level.
void AddBackground(Scene& scene) {
    GameObject& background = scene.CreateGameObject(LevelManager::BACKGROUND_OBJECT_NAME);
    auto texture = engine::Resources::Load<engine::Texture>("Textures/level_background");
    if (!texture) {
        return;
    }
    const auto pixels = static_cast<float>(texture->width());
    auto& renderer = background.AddComponent<engine::SpriteRenderer>(
        engine::Sprite::Create(texture, {0, 0, texture->width(), texture->height()}, {0.0f, 0.0f}, pixels));
    renderer.SetSortingLayer(static_cast<int>(SortingLayerId::DEFAULT));
}

void FrameArena(engine::Camera& camera, const LevelManager& level) {
    const Vec2 centre{static_cast<float>(level.width - 1) / 2.0f,
                      static_cast<float>(level.height - 1) / 2.0f};
    camera.transform().SetPosition(centre);
    camera.SetOrthographicSize(static_cast<float>(level.height) / 2.0f + kCameraMargin);
}

} // namespace

void BuildLevelScene(Scene& scene) {
    engine::Camera& camera = AddCamera(scene);
    AddBackground(scene);
    SetUpLevelAssets(scene.CreateGameObject(LevelAssets::OBJECT_NAME).AddComponent<LevelAssets>());
    BuildLevelHud(scene);

    GameObject& manager = scene.CreateGameObject(LevelManager::OBJECT_NAME);
    scene.CreateGameObject("TilesManager", &manager.transform()).AddComponent<TilesManager>();
    scene.CreateGameObject("CreaturesManager", &manager.transform()).AddComponent<CreaturesManager>();
    // Last: its set-up finds everything above and loads the level.
    FrameArena(camera, manager.AddComponent<LevelManager>());
}

} // namespace quorvale
