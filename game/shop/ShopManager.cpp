/*
 * Prepares the shop scene in Awake, settles an owed share reward in Start and refreshes the coin
 * label in every Update. The order matters: the announcement in Start looks up the menu assets
 * that Awake may have had to create.
 */
#include "game/shop/ShopManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/menu/MenuAssets.h"
#include "game/menu/SceneTransition.h"
#include "game/persistence/UserData.h"
#include "game/shop/ShareButton.h"
#include "game/ui/common/AudioSourceExtension.h"
#include "game/ui/common/Loc.h"

namespace quorvale {

void ShopManager::Awake() {
    AbstractManager::Awake();
    MenuAssets* assets = MenuAssets::Get();
    if (assets == nullptr && menuAssetsTemplate) {
        engine::GameObject& object = menuAssetsTemplate(scene(), nullptr);
        object.SetName(MenuAssets::OBJECT_NAME);
        assets = object.GetComponent<MenuAssets>();
    }
    if (assets != nullptr) {
        // Runs for an instance found as well as for one just made from the template.
        assets->Load();
    }
    if (engine::GameObject* counter = engine::SceneManager::Find(COINS_TEXT_NAME)) {
        coinsText = counter->GetComponent<engine::Text>();
    }
}

void ShopManager::Start() {
    if (UserData::Get().GrantShareReward(ShareButton::SHARE_REWARD)) {
        ShareButton::AnnounceReward();
    }
}

void ShopManager::Update() {
    if (engine::Text* text = coinsText.get()) {
        // Reading the balance every frame makes coins granted anywhere, such as the share reward,
        // show up without a notification.
        text->SetText(Loc::FormatNumber(UserData::Get().coins, 0));
    }
}

void ShopManager::OnPressBackButton() {
    if (MenuAssets* assets = MenuAssets::Get()) {
        if (engine::AudioSource* click = assets->clickAudioSource.get()) {
            AudioSourceExtension::PlaySound(*click);
        }
    }
    if (SceneTransition* transition = SceneTransition::Get()) {
        transition->TransitionToScene(MENU_SCENE_NAME);
    }
}

} // namespace quorvale
