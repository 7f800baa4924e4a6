#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/core/AbstractManager.h"
#include "game/core/SceneSingleton.h"

namespace engine {
class Text;
}

namespace quorvale {

// The shop scene's manager: makes the menu's assets when the shop is opened first, keeps the coin
// counter current and leads back to the menu. It does not start the music: the menu's plays on.
class ShopManager : public AbstractManager, public SceneSingleton<ShopManager> {
public:
    static constexpr const char* OBJECT_NAME = "ShopManager";
    static constexpr const char* COINS_TEXT_NAME = "CoinsText";
    static constexpr const char* MENU_SCENE_NAME = "Menu";

    explicit ShopManager(engine::Prefab menuAssetsTemplate)
        : menuAssetsTemplate(std::move(menuAssetsTemplate)) {}

    engine::Prefab menuAssetsTemplate;
    engine::Weak<engine::Text> coinsText;

    void Awake() override;
    // Pays a share reward that an earlier run owes, once the whole scene is there to announce it.
    void Start() override;
    void Update() override;

    void OnPressBackButton();
};

} // namespace quorvale
