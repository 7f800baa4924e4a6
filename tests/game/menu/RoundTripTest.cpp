/*
 * Plays one whole round through the real scenes: the menu's start button opens the level with the
 * selected hero, the level ends, and a tap leads back to the menu, which shows the new coin total.
 */
#include "game/creatures/player/PlayerCreature.h"
#include "game/level/LevelManager.h"
#include "game/menu/MenuSceneFixture.h"
#include "game/scenes/LevelScene.h"

#include <gtest/gtest.h>

namespace quorvale {
namespace {

class RoundTripTest : public MenuSceneFixture {};

TEST_F(RoundTripTest, ARoundStartsWithTheMenusChoiceAndItsCoinsAreCountedBackInTheMenu) {
    UserData::Get().SaveHeroUnlocked(HeroId::SKYE, true);
    UserData::Get().SaveSelectedHero(HeroId::SKYE);
    OpenReturningPlayer();
    ASSERT_EQ(TextOf(MenuManager::COINS_TEXT_OBJECT_NAME), "3,000");
    Tap("StartButton");
    StepSeconds(0.5f);
    ASSERT_EQ(SceneName(), kLevelSceneName);
    LevelManager& level = *LevelManager::Get();
    ASSERT_NE(level.player.get(), nullptr);
    EXPECT_EQ(level.player->hero.id, HeroId::SKYE);
    level.player->inventory.IncreaseCoins(1500);
    // The round's coins are added before it ends, so that the menu can show 3,000 + 1,500 = 4,500.
    level.OnGameOver();
    StepSeconds(1.5f);
    // Any tap leaves the game-over dialog, through the transition.
    TapAt({200, 200});
    StepSeconds(0.5f);
    ASSERT_EQ(SceneName(), kMenuSceneName);
    EXPECT_EQ(TextOf(MenuManager::COINS_TEXT_OBJECT_NAME), "4,500");
}

} // namespace
} // namespace quorvale
