/*
 * Puts the shop scene together: camera, transition, interface, dialogs, back key and, at the end,
 * the manager. Later steps find earlier objects by name, so each must follow the step that makes
 * its object.
 */
#include "game/scenes/ShopScene.h"

#include "assets/Palette.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/menu/BackKeyController.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/SceneTransitionLayout.h"
#include "game/scenes/ShopLayout.h"
#include "game/shop/ShopDialogsController.h"
#include "game/shop/ShopManager.h"

namespace quorvale {

void BuildShopScene(engine::Scene& scene) {
    scene.CreateGameObject("Main Camera").AddComponent<engine::Camera>().SetBackgroundColor(palette::kNight);
    AddSceneTransition(scene);
    engine::Transform& ui = BuildShopLayout(scene);
    AddShopDialogs(ui);
    // The holder is there because AddShopDialogs has just made it under this name.
    auto& backKey = scene.Find(ShopDialogsController::OBJECT_NAME)->AddComponent<BackKeyController>();
    // The back key is given the on-screen button, if the layout has one.
    if (engine::GameObject* back = scene.Find("BackButton")) {
        backKey.backButton = back->GetComponent<engine::Button>();
    }
    // Last: its set-up finds the counter and makes the menu's assets when the shop is opened first.
    scene.CreateGameObject(ShopManager::OBJECT_NAME).AddComponent<ShopManager>(MenuAssetsTemplate());
}

} // namespace quorvale
