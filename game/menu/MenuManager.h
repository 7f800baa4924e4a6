#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/core/AbstractManager.h"
#include "game/core/HeroId.h"
#include "game/core/MapId.h"
#include "game/core/SceneSingleton.h"
#include "game/menu/MenuSection.h"

#include <functional>

namespace engine {
class AudioSource;
class GameObject;
class SnapCarousel;
class Text;
} // namespace engine

namespace quorvale {

class LevelArguments;
class SceneTransition;

// The menu scene's manager: sets the scene up, keeps the coin counter current and guards every way
// out of a section, so that only unlocked maps and heroes are stored as the selection. The scene
// builds its object switched off, sets the fields, then switches it on: the set-up runs then.
class MenuManager : public AbstractManager, public SceneSingleton<MenuManager> {
public:
    static constexpr const char* OBJECT_NAME = "MenuManager";
    static constexpr const char* UI_OBJECT_NAME = "Ui";
    static constexpr const char* COINS_TEXT_OBJECT_NAME = "CoinsText";
    static constexpr const char* LEVEL_SCENE_NAME = "Level";
    static constexpr const char* SHOP_SCENE_NAME = "Shop";
    // The rating prompt wants a player who has played a while: more than this many coins.
    static constexpr int RATING_PROMPT_COINS_ABOVE = 50000;
    // The menu build of the process at which the prompt may come: the first return to the menu.
    static constexpr int RATING_PROMPT_MENU_OPENING = 2;

    engine::Prefab menuAssetsTemplate;
    engine::Weak<engine::GameObject> mapSection;
    engine::Weak<engine::GameObject> heroSection;
    engine::Weak<engine::SnapCarousel> mapSectionCarousel;
    engine::Weak<engine::SnapCarousel> heroSectionCarousel;
    engine::Weak<SceneTransition> sceneTransition;
    engine::Weak<LevelArguments> levelArguments;
    engine::Weak<engine::Text> coinsText;
    MenuSection currentSection = MenuSection::MAP;
    // Starts the rewarded videos loading; the shop's ads manager, when the scene has one.
    std::function<void()> loadAdsInBackground;

    static bool alreadyShownRatingDialogDuringThisSession;
    static int sceneOpenedCountDuringThisSession;
    static bool loadingAdsInBackground;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SwitchToSection(MenuSection section);
    void UpdateSectionVisibility();
    void OnEnterSection(MenuSection section, bool animate = true);
    // False, with the buy dialog of the centred card open, while that card is locked.
    bool OnLeaveSection(MenuSection section);
    void OnPressStartButton();
    void LoadLevel();
    void OnPressShopButton();

    // The hero and map the carousels stand on, whether unlocked or not.
    HeroId SelectedHeroInCarousel() const;
    MapId SelectedMapInCarousel() const;
    // Null before the assets are made.
    engine::AudioSource* MenuMusic() const;
    void PlayClickSound() const;

    // The prompt's rule, apart from the preset: the second menu build of the process, more than
    // 50,000 coins, never rated and not shown yet.
    static bool ShouldShowRatingPrompt(int menuOpenings, int coins, bool rated, bool shownThisProcess);

private:
    void SetUpMenuAssets();
    void SetUpLevelArguments();
    void ShowRatingPromptIfDue();
    void StartLoadingAds();
    void WelcomeOnFirstStart();
    void StartMusic();
    void OpenBuyDialogOfCard(MenuSection section, int index);
};

} // namespace quorvale
