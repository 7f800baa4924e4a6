/*
 * Runs the menu scene: it switches between the map and hero sections, stores the player's choice
 * and leaves for the level or the shop. Awake sets up assets, level arguments and prompts, and
 * Start then places the carousels. Switching sections, starting and entering the shop all pass
 * through OnLeaveSection, which either stores an unlocked choice or opens the buy dialog and
 * refuses. Static members carry the session's state from one menu opening to the next.
 */
#include "game/menu/MenuManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/SnapCarousel.h"
#include "engine/ui/Text.h"
#include "game/core/Features.h"
#include "game/heroes/HeroSpecification.h"
#include "game/level/LevelArguments.h"
#include "game/menu/MenuAssets.h"
#include "game/menu/MenuCard.h"
#include "game/menu/MenuDialogsController.h"
#include "game/menu/OkayDialogController.h"
#include "game/menu/SceneTransition.h"
#include "game/persistence/UserData.h"
#include "game/ui/common/AudioSourceExtension.h"
#include "game/ui/common/Loc.h"

namespace quorvale {

// These three are static because a manager lives no longer than its scene, while they have to last
// for the whole process.
bool MenuManager::alreadyShownRatingDialogDuringThisSession = false;
int MenuManager::sceneOpenedCountDuringThisSession = 0;
bool MenuManager::loadingAdsInBackground = false;

namespace {

int SelectedIndex(const engine::Weak<engine::SnapCarousel>& carousel) {
    const engine::SnapCarousel* view = carousel.get();
    // A missing carousel counts as standing on its first card.
    return view != nullptr ? view->selectedIndex() : 0;
}

} // namespace

void MenuManager::Awake() {
    AbstractManager::Awake();
    // Has to come before StartMusic, which finds its audio source through the menu assets.
    SetUpMenuAssets();
    SetUpLevelArguments();
    if (engine::GameObject* coins = engine::SceneManager::Find(COINS_TEXT_OBJECT_NAME)) {
        coinsText = coins->GetComponent<engine::Text>();
    }
    // The upgrade level is looked up at each call for the hero then centred, so scrolling the
    // carousel changes the answer. The function captures this manager, so OnDestroy has to take it
    // away again.
    HeroSpecification::SetSelectedHeroUpgradeLevel(
        [this](UpgradeId id) { return UserData::Get().LoadUpgradeLevel(SelectedHeroInCarousel(), id); });
    UpdateSectionVisibility();
    ShowRatingPromptIfDue();
    StartLoadingAds();
    WelcomeOnFirstStart();
    StartMusic();
}

void MenuManager::Start() {
    // The hero carousel stands on the stored hero from the start, so the upgrade prices and the
    // quests describe that hero before the hero section is first opened.
    OnEnterSection(MenuSection::HERO, false);
    // Called second so that the section on display has the last word; neither call animates.
    OnEnterSection(currentSection, false);
}

void MenuManager::Update() {
    if (engine::Text* coins = coinsText.get()) {
        coins->SetText(Loc::FormatNumber(UserData::Get().coins, 0));
    }
}

void MenuManager::OnDestroy() {
    // Without this, HeroSpecification would keep a function that points to a destroyed manager.
    HeroSpecification::SetSelectedHeroUpgradeLevel(nullptr);
}

void MenuManager::SetUpMenuAssets() {
    MenuAssets* assets = MenuAssets::Get();
    // On the way back from the shop the assets object still exists and is used again; a second one
    // is not created.
    if (assets == nullptr && menuAssetsTemplate) {
        engine::GameObject& object = scene().Instantiate(menuAssetsTemplate);
        object.SetName(MenuAssets::OBJECT_NAME);
        assets = object.GetComponent<MenuAssets>();
    }
    if (assets != nullptr) {
        assets->Load();
    }
}

void MenuManager::SetUpLevelArguments() {
    engine::GameObject* object = engine::SceneManager::Find(LevelArguments::OBJECT_NAME);
    if (object == nullptr) {
        object = &scene().CreateGameObject(LevelArguments::OBJECT_NAME);
    }
    // One that came back from the last round survives only until the next one starts.
    if (engine::SceneManager* scenes = engine::SceneManager::Current()) {
        scenes->KeepInActiveScene(*object);
    }
    levelArguments = object->GetComponent<LevelArguments>();
    // An object found by name may lack the component, so it is added here as well as for a new
    // object.
    if (!levelArguments) {
        levelArguments = &object->AddComponent<LevelArguments>();
    }
}

bool MenuManager::ShouldShowRatingPrompt(int menuOpenings, int coins, bool rated, bool shownThisProcess) {
    // Tests for one exact opening, not for that opening or a later one. If the coins do not
    // suffice at that moment, the count moves past it and this session brings no prompt.
    return coins > RATING_PROMPT_COINS_ABOVE && !rated && !shownThisProcess &&
           menuOpenings == RATING_PROMPT_MENU_OPENING;
}

void MenuManager::ShowRatingPromptIfDue() {
    // Counted before the test, so the first opening is number 1. Builds other than release count
    // too, but return below.
    ++sceneOpenedCountDuringThisSession;
    const UserData& data = UserData::Get();
    if (!Features::Get().isRelease ||
        !ShouldShowRatingPrompt(sceneOpenedCountDuringThisSession, data.coins, data.rated,
                                alreadyShownRatingDialogDuringThisSession)) {
        return;
    }
    if (MenuDialogsController* dialogs = MenuDialogsController::Get()) {
        dialogs->ShowRatingDialog1();
    }
    // Set even if there was no dialogs controller to show the prompt.
    alreadyShownRatingDialogDuringThisSession = true;
}

void MenuManager::StartLoadingAds() {
    // While no loader is set the flag stays false, so a later menu opening can still start the
    // loading.
    if (loadingAdsInBackground || !loadAdsInBackground) {
        return;
    }
    loadAdsInBackground();
    loadingAdsInBackground = true;
}

void MenuManager::WelcomeOnFirstStart() {
    UserData& data = UserData::Get();
    if (!data.firstStart) {
        return;
    }
    // Cleared before it shows, so quitting at once does not bring it back.
    data.SaveFirstStart(false);
    MenuDialogsController* dialogs = MenuDialogsController::Get();
    if (OkayDialogController* okay = dialogs != nullptr ? dialogs->okayDialog.get() : nullptr) {
        okay->Show(Loc::Get("menu_text_welcome"), Loc::Get("menu_text_welcome_message"));
    }
}

void MenuManager::StartMusic() {
    engine::AudioSource* music = MenuMusic();
    // Music that played on through the shop is left alone instead of starting over.
    if (music != nullptr && !music->isPlaying()) {
        AudioSourceExtension::PlayMusic(*music, *this);
    }
}

void MenuManager::SwitchToSection(MenuSection section) {
    // A refusal leaves currentSection and the visible section untouched, with the buy dialog open
    // over them.
    if (!OnLeaveSection(currentSection)) {
        return;
    }
    // Changed after the old section was left and before the visibility update, which reads it.
    currentSection = section;
    UpdateSectionVisibility();
    OnEnterSection(currentSection);
}

void MenuManager::UpdateSectionVisibility() {
    if (engine::GameObject* map = mapSection.get()) {
        map->SetActive(currentSection == MenuSection::MAP);
    }
    if (engine::GameObject* hero = heroSection.get()) {
        hero->SetActive(currentSection == MenuSection::HERO);
    }
}

void MenuManager::OnEnterSection(MenuSection section, bool animate) {
    const UserData& data = UserData::Get();
    // Any section other than HERO is handled as the map section, here and in OnLeaveSection.
    engine::SnapCarousel* carousel =
        (section == MenuSection::HERO ? heroSectionCarousel : mapSectionCarousel).get();
    if (carousel != nullptr) {
        carousel->ScrollTo(section == MenuSection::HERO ? static_cast<int>(data.selectedHero)
                                                        : static_cast<int>(data.selectedMap),
                           animate);
    }
}

bool MenuManager::OnLeaveSection(MenuSection section) {
    UserData& data = UserData::Get();
    if (section == MenuSection::HERO) {
        const HeroId hero = SelectedHeroInCarousel();
        // A locked hero is not stored: the player is offered it and stays. The selection saved
        // here is therefore an unlocked one; maps follow the same rule below.
        if (!data.LoadHeroUnlocked(hero)) {
            OpenBuyDialogOfCard(section, static_cast<int>(hero));
            return false;
        }
        data.SaveSelectedHero(hero);
        return true;
    }
    const MapId map = SelectedMapInCarousel();
    if (!data.LoadMapUnlocked(map)) {
        OpenBuyDialogOfCard(section, static_cast<int>(map));
        return false;
    }
    data.SaveSelectedMap(map);
    return true;
}

void MenuManager::OpenBuyDialogOfCard(MenuSection section, int index) {
    engine::GameObject* ui = engine::SceneManager::Find(UI_OBJECT_NAME);
    if (ui == nullptr) {
        return;
    }
    int seen = 0;
    for (MenuCard* card : ui->GetComponentsInChildren<MenuCard>(true)) {
        // The count rises for cards of the wanted section alone, because && skips the increment
        // for others. For index 1, the section's first card compares 0 with 1 and raises the
        // count, and its second card matches.
        if (card->section() == section && seen++ == index) {
            // The index came from the carousel's selection, so the card finds itself centred and
            // opens its offer instead of scrolling.
            card->OnCardClicked();
            return;
        }
    }
}

void MenuManager::OnPressStartButton() {
    PlayClickSound();
    // Leaving stores the centred choice before the level is loaded; a locked one ends the start
    // here.
    if (OnLeaveSection(currentSection)) {
        LoadLevel();
    }
}

void MenuManager::LoadLevel() {
    engine::SceneManager* scenes = engine::SceneManager::Current();
    // The assets go with the menu: the level has music of its own, and the next menu makes new
    // ones. Only once the menu is really left, so a refused start keeps the music for the shop.
    if (MenuAssets* assets = MenuAssets::Get(); assets != nullptr && scenes != nullptr) {
        scenes->KeepInActiveScene(assets->gameObject());
    }
    if (LevelArguments* arguments = levelArguments.get(); arguments != nullptr && scenes != nullptr) {
        // The reverse of the set-up in SetUpLevelArguments: from here on the object has to survive
        // the change into the level.
        scenes->DontDestroyOnLoad(arguments->gameObject());
    }
    if (SceneTransition* transition = sceneTransition.get()) {
        transition->TransitionToScene(LEVEL_SCENE_NAME);
    }
}

void MenuManager::OnPressShopButton() {
    PlayClickSound();
    // The shop is subject to the same check, so a locked hero or map in the centre keeps the
    // player in the menu.
    if (!OnLeaveSection(currentSection)) {
        return;
    }
    if (SceneTransition* transition = SceneTransition::Get()) {
        transition->TransitionToScene(SHOP_SCENE_NAME);
    }
}

HeroId MenuManager::SelectedHeroInCarousel() const {
    // The position is cast straight to an id, which is valid while the carousel's cards stand in
    // the order of the enumeration. The map version below relies on the same.
    return static_cast<HeroId>(SelectedIndex(heroSectionCarousel));
}

MapId MenuManager::SelectedMapInCarousel() const {
    return static_cast<MapId>(SelectedIndex(mapSectionCarousel));
}

engine::AudioSource* MenuManager::MenuMusic() const {
    MenuAssets* assets = MenuAssets::Get();
    return assets != nullptr ? assets->menuMusicAudioSource.get() : nullptr;
}

void MenuManager::PlayClickSound() const {
    MenuAssets* assets = MenuAssets::Get();
    if (engine::AudioSource* click = assets != nullptr ? assets->clickAudioSource.get() : nullptr) {
        AudioSourceExtension::PlaySound(*click);
    }
}

} // namespace quorvale
