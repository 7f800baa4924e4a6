/*
 * Builds the level's camera from a plain camera and two components that drive it, and can later
 * strip those two again so that the camera stays where other code puts it. Both functions reach
 * the camera through the same object name, so holding has an effect only once the camera has been
 * added.
 */
#include "game/scenes/LevelCamera.h"

#include "assets/Palette.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/level/LevelBackdrop.h"
#include "game/level/PixelPerfectZoom.h"
#include "game/level/PlayerFollower.h"
#include "game/scenes/LevelScene.h"

namespace quorvale {

void AddLevelCamera(engine::Scene& scene) {
    engine::GameObject& camera = scene.CreateGameObject(kCameraObjectName);
    camera.AddComponent<engine::Camera>().SetBackgroundColor(palette::kOcean);
    camera.AddComponent<PixelPerfectZoom>();
    camera.AddComponent<PlayerFollower>();
    // Without the texture no backdrop object is made, and the camera's background colour is left
    // to show.
    if (auto texture = engine::Resources::Load<engine::Texture>("Textures/level_background")) {
        const engine::RectInt whole{0, 0, texture->width(), texture->height()};
        scene.CreateGameObject(LevelBackdrop::OBJECT_NAME)
            .AddComponent<LevelBackdrop>(engine::Sprite::Create(texture, whole, {0.0f, 0.0f}));
    }
}

void HoldLevelCamera(engine::Scene& scene) {
    engine::GameObject* camera = scene.Find(kCameraObjectName);
    if (camera == nullptr) {
        return;
    }
    if (auto* follower = camera->GetComponent<PlayerFollower>()) {
        scene.Destroy(*follower);
    }
    if (auto* zoom = camera->GetComponent<PixelPerfectZoom>()) {
        scene.Destroy(*zoom);
    }
}

} // namespace quorvale
