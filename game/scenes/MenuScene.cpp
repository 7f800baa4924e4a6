/*
 * Puts the menu scene together in code and hands out the recipe for its sounds. BuildMenuScene
 * makes the manager switched off, builds the layout around it, fills the slots that the layout
 * returns with cards, and adds the dialogs and the transition. Only then does it switch the
 * manager on, so the order of the calls matters.
 */
#include "game/scenes/MenuScene.h"

#include "assets/Palette.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/menu/BackKeyController.h"
#include "game/menu/BuyDialogController.h"
#include "game/menu/FullscreenOnFirstTouch.h"
#include "game/menu/MenuAssets.h"
#include "game/menu/MenuDialogsController.h"
#include "game/menu/MenuManager.h"
#include "game/menu/SceneTransition.h"
#include "game/scenes/BuyDialogLayout.h"
#include "game/scenes/MenuCards.h"
#include "game/scenes/MenuDialogsLayout.h"
#include "game/scenes/MenuLayout.h"
#include "game/scenes/SceneTransitionLayout.h"
#include "game/scenes/ShopLayout.h"

namespace quorvale {

// Nothing is made or loaded here: the clips load when the returned function is called with a scene
// and a parent.
engine::Prefab MenuAssetsTemplate() {
    return [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
        engine::GameObject& object = scene.CreateGameObject(MenuAssets::OBJECT_NAME, parent);
        auto& assets = object.AddComponent<MenuAssets>();
        assets.menuMusicAudio = engine::Resources::Load<engine::AudioClip>("Music/menu_theme");
        assets.clickSound = engine::Resources::Load<engine::AudioClip>("Sounds/click");
        assets.unlockSound = engine::Resources::Load<engine::AudioClip>("Sounds/unlock");
        return object;
    };
}

void BuildMenuScene(engine::Scene& scene) {
    scene.CreateGameObject("Camera").AddComponent<engine::Camera>().SetBackgroundColor(palette::kNight);
    // Switched on last: its set-up needs everything below.
    engine::GameObject& managerObject = scene.CreateGameObject(MenuManager::OBJECT_NAME);
    managerObject.SetActive(false);
    auto& manager = managerObject.AddComponent<MenuManager>();
    managerObject.AddComponent<FullscreenOnFirstTouch>();
    manager.menuAssetsTemplate = MenuAssetsTemplate();

    // This also writes the manager's section and carousel fields, so the component must already
    // exist, though still switched off.
    const MenuSlots slots = BuildMenuLayout(scene, manager);
    AddRewardedVideos(scene, *slots.safeArea, manager);
    const MenuDialogs dialogs = BuildMenuDialogs(scene, *slots.ui);
    AddMapCards(*slots.mapCards);
    AddHeroCards(*slots.heroCards);
    AddUpgradeCards(*slots.upgradeCards);
    // The buy dialog goes into the holder that BuildMenuDialogs made, and the controller needs its
    // address.
    dialogs.controller->buyDialog = &AddBuyDialog(*dialogs.holder);
    dialogs.holder->gameObject().AddComponent<BackKeyController>();

    AddSceneTransition(scene);
    // Get is asked only after AddSceneTransition has added the component, and before the manager
    // wakes.
    manager.sceneTransition = SceneTransition::Get();
    managerObject.SetActive(true);
}

} // namespace quorvale
