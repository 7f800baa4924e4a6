/*
 * Drives the menu through whole frames of a headless app and checks what a player would see:
 * dialogs, tabs, carousels, the coin counter and the ways to the level and the shop. A test writes
 * player data first, then opens a scene, then taps objects by name and steps frames before it
 * reads the result. User data, the menu's session counters and the time scale are global, so that
 * order decides what the menu sees. Scene changes run behind a curtain and need a fraction of a
 * second of frames.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/SnapCarousel.h"
#include "engine/ui/UiGroup.h"
#include "game/level/LevelArguments.h"
#include "game/menu/MenuAssets.h"
#include "game/menu/MenuCard.h"
#include "game/menu/MenuDialogsController.h"
#include "game/menu/MenuSceneFixture.h"
#include "game/menu/MenuSectionButton.h"
#include "game/menu/OkayDialogController.h"
#include "game/menu/SceneTransition.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/SceneTransitionLayout.h"
#include "game/scenes/ShopScene.h"

#include <gtest/gtest.h>

namespace quorvale {
namespace {

using engine::InputEvent;

// Stands in for a hero or map card: remembers the taps the menu sends it.
class FakeCard : public MenuCard {
public:
    FakeCard(MenuSection section, int& clicks) : section_(section), clicks_(clicks) {}
    MenuSection section() const override { return section_; }
    void OnCardClicked() override { ++clicks_; }

private:
    MenuSection section_;
    int& clicks_;
};

class MenuManagerTest : public MenuSceneFixture {
protected:
    // One card per id into the carousel's row, in place of the scene's own; the taps on each are
    // counted.
    void AddCards(engine::SnapCarousel& carousel, MenuSection section, int count) {
        // The child list is copied so that destroying the cards cannot disturb the loop that walks
        // them.
        const std::vector<engine::Transform*> shipped = carousel.content()->transform().children();
        for (engine::Transform* card : shipped) {
            app.scenes().active().DestroyImmediate(card->gameObject());
        }
        // The counters get their full size before the first card is made, because each FakeCard
        // keeps a reference to its own element and growing the vector in the loop could move them.
        clicks.assign(static_cast<size_t>(count), 0);
        for (int i = 0; i < count; ++i) {
            engine::GameObject& card =
                app.scenes().active().CreateGameObject("Card", &carousel.content()->transform());
            card.AddComponent<engine::RectTransform>().SetSize({100, 100});
            card.AddComponent<FakeCard>(section, clicks[static_cast<size_t>(i)]);
        }
    }

    std::vector<int> clicks;
};

// The flag must be cleared in the store while the dialog is still on screen, hence the reload
// before the tap. The second Open then loads the menu anew and must find no reason to welcome
// again.
TEST_F(MenuManagerTest, WelcomesOnTheFirstStartOnceWithTheFlagClearedFirst) {
    ASSERT_TRUE(UserData::Get().firstStart);
    Open();
    ASSERT_TRUE(Shown("OkayDialog"));
    EXPECT_EQ(TextOf("OkayDialog"), "Welcome");
    // Read back from the store: quitting now would not bring the dialog back.
    UserData::Get().Load();
    EXPECT_FALSE(UserData::Get().firstStart);

    Tap("OkayButton");
    EXPECT_FALSE(Shown("OkayDialog"));
    Open();
    EXPECT_FALSE(Shown("OkayDialog"));
}

// `shownAtOpening[i]` is the expected visibility at opening i + 1, and the length of the list sets
// how often the menu is opened.
struct RatingCase {
    int coins;
    bool rated;
    const Features* preset;
    std::vector<bool> shownAtOpening;
};

// The rows with 50001 and 50000 coins pin the limit: the player must own more than 50000. Having
// rated already, or the debug preset, suppresses the prompt even at 60000 coins.
TEST_F(MenuManagerTest, RatingPromptOnlyAtTheSecondMenuOfTheProcess) {
    const RatingCase cases[] = {
        {60000, false, &Features::RELEASE, {false, true, false, false}},
        {50001, false, &Features::RELEASE, {false, true, false}},
        {50000, false, &Features::RELEASE, {false, false, false}},
        {60000, true, &Features::RELEASE, {false, false, false}},
        {60000, false, &Features::DEBUG, {false, false, false}},
    };
    for (const RatingCase& c : cases) {
        // Both statics outlive a scene load, so clearing them is what makes a row count as a new
        // process. The saved values carry over between rows too and are therefore written each
        // time.
        MenuManager::alreadyShownRatingDialogDuringThisSession = false;
        MenuManager::sceneOpenedCountDuringThisSession = 0;
        Features::SetActive(*c.preset);
        UserData::Get().SaveCoins(c.coins);
        UserData::Get().SaveRated(c.rated);
        UserData::Get().SaveFirstStart(false);
        for (size_t opening = 0; opening < c.shownAtOpening.size(); ++opening) {
            Open();
            EXPECT_EQ(Shown("RatingDialog1"), c.shownAtOpening[opening])
                << c.coins << " coins, rated " << c.rated << ", opening " << opening + 1;
        }
    }
}

TEST_F(MenuManagerTest, CoinCounterFollowsTheCoinsInTheSameFrame) {
    OpenReturningPlayer();
    UserData::Get().SaveCoins(1234567);
    Step();
    EXPECT_EQ(TextOf(MenuManager::COINS_TEXT_OBJECT_NAME), "1,234,567");
}

TEST_F(MenuManagerTest, TheTabsSwitchSectionsAndShowWhichIsOpen) {
    OpenReturningPlayer();
    AddCards(*Menu().heroSectionCarousel, MenuSection::HERO, 5);
    AddCards(*Menu().mapSectionCarousel, MenuSection::MAP, 2);
    EXPECT_TRUE(Shown("MapSection"));
    EXPECT_FALSE(Shown("HeroSection"));
    Tap("HeroTab");
    EXPECT_EQ(Menu().currentSection, MenuSection::HERO);
    EXPECT_TRUE(Shown("HeroSection"));
    EXPECT_FALSE(Shown("MapSection"));
    EXPECT_EQ(Find("HeroTab")->GetComponent<engine::Image>()->color(), MenuSectionButton::selectedColor);
    EXPECT_EQ(Find("MapTab")->GetComponent<engine::Image>()->color(), MenuSectionButton::unselectedColor);
}

// The map's enum value doubles as its card index, so scrolling to TEST centres card 1 of 0 and 1.
// The tap on the tab ends as a click on that card, taking the counts from {0, 0} to {0, 1}, while
// section and stored map stay as they were.
TEST_F(MenuManagerTest, LeavingALockedItemOpensItsBuyDialogAndStays) {
    OpenReturningPlayer();
    AddCards(*Menu().mapSectionCarousel, MenuSection::MAP, 2);
    Menu().mapSectionCarousel->ScrollTo(static_cast<int>(MapId::TEST), false);
    Step();
    Tap("HeroTab");
    EXPECT_EQ(Menu().currentSection, MenuSection::MAP);
    EXPECT_EQ(clicks, (std::vector<int>{0, 1})) << "the centred locked card opens its dialog";
    EXPECT_EQ(UserData::Get().selectedMap, MapId::GRASSLAND);

    // Half a second is longer than the 0.3 seconds in which other tests reach the level, so a
    // start under way would have shown by now.
    Tap("StartButton");
    StepSeconds(0.5f);
    EXPECT_EQ(SceneName(), kMenuSceneName) << "a locked map does not start";
    EXPECT_EQ(clicks, (std::vector<int>{0, 2}));
}

TEST_F(MenuManagerTest, EnteringTheHeroSectionScrollsToTheStoredHeroAndLeavingStoresTheChoice) {
    UserData::Get().SaveHeroUnlocked(HeroId::TOM, true);
    UserData::Get().SaveSelectedHero(HeroId::TOM);
    OpenReturningPlayer();
    AddCards(*Menu().heroSectionCarousel, MenuSection::HERO, 5);
    AddCards(*Menu().mapSectionCarousel, MenuSection::MAP, 2);
    Tap("HeroTab");
    EXPECT_EQ(Menu().SelectedHeroInCarousel(), HeroId::TOM);
    // The stored hero is read only after the section is left, since leaving is what turns the
    // centred card into the choice.
    Menu().heroSectionCarousel->ScrollTo(static_cast<int>(HeroId::ORMUND), false);
    Step();
    Tap("MapTab");
    EXPECT_EQ(Menu().currentSection, MenuSection::MAP);
    EXPECT_EQ(UserData::Get().selectedHero, HeroId::ORMUND);
}

TEST_F(MenuManagerTest, StartHandsTheAssetsToTheMenuAndTheArgumentsToTheLevel) {
    OpenReturningPlayer();
    ASSERT_NE(MenuAssets::Get(), nullptr);
    const engine::Weak<engine::GameObject> assets(&MenuAssets::Get()->gameObject());
    EXPECT_TRUE(MenuAssets::Get()->menuMusicAudioSource->isPlaying());
    Tap("StartButton");
    EXPECT_EQ(SceneName(), kMenuSceneName) << "the curtain closes first";
    // The tap took two frames, one for finger down and one for finger up, too few for the curtain.
    // 0.3 seconds at 60 frames a second add 18 more, enough to close it and load the level.
    StepSeconds(0.3f);
    EXPECT_EQ(SceneName(), kLevelSceneName);
    EXPECT_FALSE(assets) << "the menu's assets are unloaded with it";
    EXPECT_NE(Find(LevelArguments::OBJECT_NAME), nullptr);
}

TEST_F(MenuManagerTest, ComingBackFromTheLevelMakesNewAssetsAndKeepsOneLevelArguments) {
    OpenReturningPlayer();
    Tap("StartButton");
    StepSeconds(0.3f);
    ASSERT_EQ(SceneName(), kLevelSceneName);
    Open();
    ASSERT_NE(MenuAssets::Get(), nullptr);
    EXPECT_TRUE(MenuAssets::Get()->loaded);
    int arguments = 0;
    // Find returns a single object and would hide a second one of the same name, so the whole
    // scene is counted.
    for (engine::GameObject* object : app.scenes().active().AllObjects()) {
        arguments += object->name() == LevelArguments::OBJECT_NAME ? 1 : 0;
    }
    EXPECT_EQ(arguments, 1);
}

TEST_F(MenuManagerTest, MenuAssetsAndTheirMusicSurviveTheWayToTheShopAndBack) {
    // A shop of its own, so that this holds whatever the shop scene holds.
    app.scenes().Register("Shop", [](engine::Scene& scene) { AddSceneTransition(scene); });
    OpenReturningPlayer();
    MenuAssets* assets = MenuAssets::Get();
    ASSERT_NE(assets, nullptr);
    engine::AudioSource* music = assets->menuMusicAudioSource.get();
    Tap("ShopButton");
    StepSeconds(0.3f);
    ASSERT_EQ(SceneName(), "Shop");
    EXPECT_EQ(MenuAssets::Get(), assets);
    EXPECT_TRUE(music->isPlaying());
    SceneTransition::Get()->TransitionToScene(kMenuSceneName);
    StepSeconds(0.3f);
    ASSERT_EQ(SceneName(), kMenuSceneName);
    EXPECT_EQ(MenuAssets::Get(), assets) << "no second set of assets";
    EXPECT_EQ(assets->menuMusicAudioSource.get(), music);
    EXPECT_TRUE(music->isPlaying());
}

// The start tap lands while the shop transition is under way. Had it counted, the level could have
// opened and the assets gone with the menu, so the shop scene and the playing music show that the
// first tap alone took effect.
TEST_F(MenuManagerTest, WhileTheCurtainClosesTheMenuTakesNoTaps) {
    OpenReturningPlayer();
    const engine::Weak<MenuAssets> assets(MenuAssets::Get());
    ASSERT_TRUE(assets);
    Tap("ShopButton");
    Tap("StartButton");
    StepSeconds(0.5f);
    ASSERT_EQ(SceneName(), kShopSceneName);
    ASSERT_TRUE(assets) << "the menu's assets stay for the way back";
    EXPECT_TRUE(assets->menuMusicAudioSource->isPlaying());
}

TEST_F(MenuManagerTest, ASceneThatDoesNotExistLeavesThePlayerInTheMenu) {
    OpenReturningPlayer();
    SceneTransition::Get()->TransitionToScene("Nowhere");
    StepSeconds(0.5f);
    EXPECT_EQ(SceneName(), kMenuSceneName);
    EXPECT_FALSE(app.scenes().loadPending());
    EXPECT_LE(Find("Curtain")->GetComponent<engine::UiGroup>()->alpha(), 0.0f) << "the curtain opened again";
    Tap("ShopButton");
    StepSeconds(0.5f);
    EXPECT_EQ(SceneName(), kShopSceneName) << "the menu still works";
}

// At time scale 0 scaled time stands still, so the curtain can finish only by counting real time.
// After 9 frames (0.15 s) the level is still active and still paused; after 6 more (0.25 s in all)
// the menu is there and the scale is 1 again. Unpausing earlier would let the level run on behind
// the closing curtain.
TEST_F(MenuManagerTest, TheTransitionFromAPausedLevelWaitsInRealTimeAndUnpauses) {
    Open(kLevelSceneName);
    engine::Time::SetTimeScale(0.0f);
    SceneTransition::Get()->TransitionToScene(kMenuSceneName);
    StepSeconds(0.15f);
    EXPECT_EQ(SceneName(), kLevelSceneName);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    StepSeconds(0.1f);
    EXPECT_EQ(SceneName(), kMenuSceneName);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

} // namespace
} // namespace quorvale
