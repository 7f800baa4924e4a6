/*
 * Follows a level through its life: loading a document or falling back to defaults, keeping the
 * pathfinding grid current, scoring, pausing, ending the round, reloading and writing the records
 * out again. A test first prepares the stored document, coins or highscore, then calls Start,
 * because loading happens there. Changes made afterwards directly on the manager are often seen
 * only after app.Step, since the grid, the labels and the highscore text are updated once a frame.
 * The time scale and the pathfinding worker are global, so some tests check these as well.
 */
#include "LevelFixture.h"

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/level/LevelDocument.h"
#include "game/pathfinding/PathfindingEngine.h"
#include "game/ui/common/Loc.h"

#include <gtest/gtest.h>

namespace quorvale {
namespace {

using testing::LevelFixture;

// Tile ids as they also stand in the documents below. Water makes its cell unwalkable.
constexpr int kWater = 5;
constexpr int kGrass = 23;

class LevelManagerTest : public LevelFixture {};

struct HeroStartCase {
    const char* name;
    // Null means that no file is written at all, which is a different case from a document without
    // a marker.
    const char* document;
    engine::Vec2 start;
};

class HeroStart : public LevelFixture, public ::testing::WithParamInterface<HeroStartCase> {};

TEST_P(HeroStart, IsTheFirstSpawnMarkerOrTheCornerCell) {
    if (GetParam().document != nullptr) {
        WriteLevel("GRASSLAND", GetParam().document);
    }
    Start();
    ASSERT_TRUE(level().player);
    EXPECT_EQ(level().player->serializable.x, GetParam().start.x);
    EXPECT_EQ(level().player->serializable.y, GetParam().start.y);
    // The hero is added after the creatures of the document, so it is the last in the list.
    EXPECT_EQ(level().creaturesManager->creatures.back(),
              static_cast<CreatureController*>(level().player.get()));
    EXPECT_TRUE(level().gameStarted);
    EXPECT_TRUE(level().gameStartedAction.actionExecuted());
}

// Id 3 is a chest and id 10 the spawn marker. A chest alone gives no start, so the hero goes to
// (1, 1). Of two markers the first in the document wins: (5, 6), although (2, 3) lies nearer the
// corner.
INSTANTIATE_TEST_SUITE_P(
    Levels, HeroStart,
    ::testing::Values(
        HeroStartCase{"NoDocument", nullptr, {1, 1}},
        HeroStartCase{
            "NoMarker", R"({"width":10,"height":8,"tiles":[],"creatures":[{"id":3,"x":4,"y":4}]})", {1, 1}},
        HeroStartCase{
            "TwoMarkers",
            R"({"width":10,"height":8,"tiles":[],"creatures":[{"id":10,"x":5,"y":6},{"id":10,"x":2,"y":3}]})",
            {5, 6}}),
    [](const auto& info) { return info.param.name; });

TEST_F(LevelManagerTest, ADocumentSetsTheSizeBordersAndContentsAndSkipsDuplicates) {
    WriteLevel("GRASSLAND",
               R"({"width":12,"height":9,"tiles":[{"id":23,"x":1,"y":1},{"id":5,"x":1,"y":1},)"
               R"({"id":23,"x":1,"y":1}],"creatures":[{"id":3,"x":4,"y":4},{"id":3,"x":4,"y":4}]})");
    Start();
    EXPECT_EQ(level().width, 12);
    EXPECT_EQ(level().height, 9);
    // Only a record equal in id and position is a duplicate. The third tile repeats the first and
    // is dropped, while the water on the same cell has another id and stays.
    EXPECT_EQ(level().tilesManager->tiles.size(), 2u);
    EXPECT_EQ(creatures().creatures.size(), 2u); // the chest once, then the hero
    // The message counts the records in the document, duplicates included, and not what was
    // placed.
    EXPECT_EQ(Count("Level loaded (3 tiles, 2 creatures)"), 1);

    ASSERT_EQ(level().worldBorderColliders.size(), 4u);
    // Size and centre of the bottom, top, left and right border. Each is one unit thick and lies
    // inside the level: for a height of 9 the top one is centred at 9 - 0.5 = 8.5, for a width of
    // 12 the right one at 11.5.
    const std::pair<engine::Vec2, engine::Vec2> borders[] = {
        {{12, 1}, {6, 0.5f}}, {{12, 1}, {6, 8.5f}}, {{1, 9}, {0.5f, 4.5f}}, {{1, 9}, {11.5f, 4.5f}}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(level().worldBorderColliders[i]->size(), borders[i].first) << i;
        EXPECT_EQ(level().worldBorderColliders[i]->offset(), borders[i].second) << i;
    }
}

TEST_F(LevelManagerTest, ABrokenDocumentLoadsAsNoDocumentAndNamesTheFile) {
    // The height is a string instead of a number. The valid width of 12 is not kept either: one
    // bad field makes the whole document count as absent.
    WriteLevel("GRASSLAND", R"({"width":12,"height":"9","tiles":[],"creatures":[]})");
    Start();
    EXPECT_EQ(level().width, LevelManager::DEFAULT_LEVEL_WIDTH);
    EXPECT_EQ(level().height, LevelManager::DEFAULT_LEVEL_HEIGHT);
    EXPECT_EQ(level().worldBorderColliders.size(), 4u);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Levels/GRASSLAND.json"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "height"));
    EXPECT_EQ(level().player->serializable.x, 1.0f);
}

TEST_F(LevelManagerTest, ALevelOfAMillionCellsASideLoadsAsNoDocument) {
    // The document is well formed and only its size is refused. The product would be 10^12 cells,
    // more than a 32-bit int can hold, so the size has to be rejected before a grid is made from
    // it.
    WriteLevel("GRASSLAND", R"({"width":1000000,"height":1000000,"tiles":[],"creatures":[]})");
    Start();
    EXPECT_EQ(level().width, LevelManager::DEFAULT_LEVEL_WIDTH);
    EXPECT_EQ(level().height, LevelManager::DEFAULT_LEVEL_HEIGHT);
    EXPECT_EQ(level().GetPathfindingGrid()->width(), LevelManager::DEFAULT_LEVEL_WIDTH);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning,
                                 "Level file Levels/GRASSLAND.json is damaged: the width 1000000"));
}

TEST_F(LevelManagerTest, ATileIdWithoutARowLosesOnlyItsTile) {
    // The unknown id stands between two known ones, so the count of 2 shows that loading goes on
    // after the error.
    WriteLevel(
        "GRASSLAND",
        R"({"width":6,"height":6,"tiles":[{"id":23,"x":1,"y":1},{"id":66,"x":2,"y":1},{"id":5,"x":3,"y":1}],)"
        R"("creatures":[]})");
    Start();
    EXPECT_EQ(level().tilesManager->tiles.size(), 2u);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "No tile data defined for id: 66"));
}

TEST_F(LevelManagerTest, GridIsRebuiltOnceInTheNextFrameAndOnlyAfterTheStart) {
    // The second water tile lies at x = -1, outside the grid, and must not disturb the building of
    // it.
    WriteLevel("GRASSLAND", R"({"width":8,"height":8,"tiles":[{"id":5,"x":2,"y":2},{"id":5,"x":-1,"y":2}],)"
                            R"("creatures":[]})");
    Start();
    const auto initial = level().pathfindingGrid;
    ASSERT_TRUE(initial);
    EXPECT_FALSE(initial->GetNode(2, 2).walkable);
    EXPECT_FALSE(level().pathfindingGridDirty);

    // The three positions fall to the nearest cells 4, 5 and 6. Cutting off the fraction would put
    // 5.6 into cell 5 and leave cell 6 open.
    for (float x : {4.0f, 5.4f, 5.6f}) {
        ASSERT_NE(level().AddCreature(Record(CreatureId::CHEST, x, 3.0f), false), nullptr);
    }
    EXPECT_TRUE(level().pathfindingGridDirty);
    // Adding a creature only sets the flag. Three additions in one frame therefore cost one
    // rebuild, in the next step.
    EXPECT_EQ(level().pathfindingGrid, initial);

    app.Step();
    const auto rebuilt = level().pathfindingGrid;
    EXPECT_NE(rebuilt, initial);
    EXPECT_FALSE(level().pathfindingGridDirty);
    for (int x : {4, 5, 6}) {
        EXPECT_FALSE(rebuilt->GetNode(x, 3).walkable) << x;
    }
    EXPECT_TRUE(rebuilt->GetNode(3, 3).walkable);
    // A rebuild makes a new grid and leaves the old one as it was, so a search that still holds
    // the old grid never sees it change halfway.
    EXPECT_TRUE(initial->GetNode(4, 3).walkable);
    app.Step();
    // With the flag cleared, a further frame keeps the same grid object.
    EXPECT_EQ(level().pathfindingGrid, rebuilt);

    // While the game is not started the removal still sets the flag, but the rebuild waits and the
    // flag stays set.
    level().gameStarted = false;
    level().DeleteCreature(4, 3);
    app.Step();
    EXPECT_EQ(level().pathfindingGrid, rebuilt);
    EXPECT_TRUE(level().pathfindingGridDirty);
}

TEST_F(LevelManagerTest, OnlyCreaturesThatBlockPathsMarkTheGridWhenAddedOrRemoved) {
    Start();
    CreatureController* marker = level().AddCreature(Record(CreatureId::SPAWN, 3, 3), false);
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(level().pathfindingGridDirty);
    level().DeleteCreature(*marker);
    EXPECT_FALSE(level().pathfindingGridDirty);
    CreatureController* chest = level().AddCreature(Record(CreatureId::CHEST, 3, 3), false);
    // This frame clears the flag that adding the chest has set. Without it the last check would
    // pass even if the removal marked nothing.
    app.Step();
    level().DeleteCreature(*chest);
    EXPECT_TRUE(level().pathfindingGridDirty);
}

TEST_F(LevelManagerTest, DeathsScoreButTheHerosDoesNotAndWithoutWavesNothingCharges) {
    Start();
    // The last check depends on this: only a level without a wave manager shows that deaths alone
    // do not charge the hero.
    ASSERT_FALSE(level().survivalModeManager) << "this level has no survival library";
    CreatureController& hero = *level().player;
    level().OnCreatureDeath(hero);
    EXPECT_EQ(level().score, 0);

    CreatureController* zombie = level().AddCreature(Record(CreatureId::ZOMBIE_MONSTER, 5, 5), true);
    level().OnCreatureDeath(*zombie);
    CreatureController* chest = level().AddCreature(Record(CreatureId::CHEST, 6, 5), false);
    level().OnCreatureDeath(*chest);
    // 100 for the zombie and 10 for the chest, with nothing from the hero's death before.
    EXPECT_EQ(level().score, 110);
    EXPECT_EQ(hero.state.supermodeLoadingProgress, 0.0f) << "no wave manager, no charge";
}

// Needs no scene, because the charge works on a bare creature state. Each call with 2 and 4 adds
// 0.35: two give 0.7, and the third would reach 1.05, so the progress returns to 0, the excess is
// lost and the supermode becomes usable.
TEST(SupermodeCharge, FillsUntilFullThenStartsOverAndWaitsWhileChargedOrRunning) {
    CreatureState hero;
    LevelManager::ChargeSupermode(hero, 2, 4);
    LevelManager::ChargeSupermode(hero, 2, 4);
    EXPECT_FLOAT_EQ(hero.supermodeLoadingProgress, 0.7f);
    LevelManager::ChargeSupermode(hero, 2, 4);
    EXPECT_EQ(hero.supermodeLoadingProgress, 0.0f);
    EXPECT_TRUE(hero.canUseSupermode);
    // A charge that has not been used yet blocks further progress, and so does a running supermode
    // below.
    LevelManager::ChargeSupermode(hero, 2, 4);
    EXPECT_EQ(hero.supermodeLoadingProgress, 0.0f);

    CreatureState running;
    running.supermode = true;
    LevelManager::ChargeSupermode(running, 2, 4);
    EXPECT_EQ(running.supermodeLoadingProgress, 0.0f);

    CreatureState beforeAnyWave;
    // With 0 as the last argument nothing is added, and the progress stays a plain 0.
    LevelManager::ChargeSupermode(beforeAnyWave, 2, 0);
    EXPECT_EQ(beforeAnyWave.supermodeLoadingProgress, 0.0f);
}

struct HighscoreCase {
    const char* name;
    int stored;
    // The first score in the test's sequence at which the text appears, or -1 if it never does.
    int scoreWhenShown;
};

class NewHighscoreText : public LevelFixture, public ::testing::WithParamInterface<HighscoreCase> {};

TEST_P(NewHighscoreText, ShowsOnceInTheFrameTheStoredHighscoreIsFirstExceeded) {
    UserData::Get().SaveMapHighscore(MapId::GRASSLAND, GetParam().stored);
    UserData::Get().Load();
    Start();
    int shownAt = -1;
    for (int score : {0, 400, 500, 501, 900, 2000}) {
        level().score = score;
        app.Step();
        // Keeps only the first score at which a text was there, since the list is never emptied.
        if (shownAt < 0 && !level().overlayTexts.empty()) {
            shownAt = score;
        }
    }
    EXPECT_EQ(shownAt, GetParam().scoreWhenShown);
    if (GetParam().scoreWhenShown >= 0) {
        // Comparing the whole list shows that 900 and 2000, which also exceed the stored value,
        // did not bring the text up again.
        EXPECT_EQ(level().overlayTexts, std::vector<std::string>{Loc::Get("level_text_highscore")});
        EXPECT_TRUE(level().shownNewHighscoreText);
    }
}

// A stored 0 means there is nothing to beat, so even 2000 shows no text. With 500 stored, an equal
// score is not enough and 501 is the first to count.
INSTANTIATE_TEST_SUITE_P(Highscores, NewHighscoreText,
                         ::testing::Values(HighscoreCase{"FirstGameOnTheMap", 0, -1},
                                           HighscoreCase{"Stored500", 500, 501}),
                         [](const auto& info) { return info.param.name; });

TEST_F(LevelManagerTest, LabelsShowScoreAndStoredPlusCollectedCoinsAndPulseOnlyOnChanges) {
    UserData::Get().SaveCoins(300);
    Start();
    level().player->inventory.IncreaseCoins(12);
    app.Step();
    // 300 stored coins and 12 collected in this round. The label shows the sum before the round's
    // coins are credited.
    EXPECT_EQ(level().coinsText->text(), "312");
    EXPECT_EQ(level().scoreText->text(), "0");
    auto* scorePulse = level().scoreText->gameObject().GetComponent<PopUpAnimation>();
    EXPECT_FALSE(scorePulse->animating) << "the first text is no change";

    level().score = 1250;
    app.Step();
    // Formatted through Loc like the label itself, so the check does not depend on how the
    // language groups digits.
    EXPECT_EQ(level().scoreText->text(), Loc::FormatNumber(1250, 0));
    EXPECT_TRUE(scorePulse->animating);
    // The coins stayed at 312 in this frame, so only the score label may pulse.
    EXPECT_FALSE(level().coinsText->gameObject().GetComponent<PopUpAnimation>()->animating);
}

// A focus lost once the hero has died pauses nothing: continuing from such a pause would set the
// finished round's frozen world going again.
TEST_F(LevelManagerTest, PauseAndContinueWorkWhileTheRoundRunsAndFocusLossPausesOnlyThen) {
    Start();
    level().OnApplicationFocus(false);
    EXPECT_TRUE(level().gamePaused);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    level().ContinueGame();
    EXPECT_FALSE(level().gamePaused);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    level().OnGameOver();
    level().OnApplicationFocus(false);
    EXPECT_FALSE(level().gamePaused);
    // 70 frames are about 1.17 s at 60 frames a second, enough for the second between game over
    // and the freeze.
    app.Step(70);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the last second ran out in spite of the focus loss";
    // Regaining and losing the focus once more must not change the frozen state either.
    level().OnApplicationFocus(true);
    level().OnApplicationFocus(false);
    EXPECT_FALSE(level().gamePaused);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(LevelManagerTest, GameOverCreditsCoinsAndHighscoreThenFreezesAfterOneSecond) {
    UserData::Get().SaveCoins(300);
    Start();
    level().player->inventory.IncreaseCoins(12);
    level().score = 700;
    // Lets the labels take up the score of 700 while the round still runs. The last check relies
    // on that text.
    app.Step();
    bool over = false;
    level().AddOnGameOverCallback(Callback([&] { over = true; }));
    level().OnGameOver();
    EXPECT_TRUE(level().gameOver);
    // No highscore was stored, so 700 is the first. It counts as a highscore here, although the
    // text during play stays away in a first game.
    EXPECT_TRUE(level().highscore);
    // Coins and highscore are stored at once, before the last second has passed, so leaving early
    // loses nothing.
    EXPECT_EQ(static_cast<int>(UserData::Get().coins), 312);
    EXPECT_EQ(UserData::Get().LoadMapHighscore(MapId::GRASSLAND), 700);

    app.Step(55); // 0.92 s
    EXPECT_FALSE(over);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // Now 65 frames, about 1.08 s: the callback has run and time stands still.
    app.Step(10);
    EXPECT_TRUE(over);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    level().score = 900;
    app.Step();
    EXPECT_EQ(level().scoreText->text(), "700") << "labels stop at game over";
}

TEST_F(LevelManagerTest, LeavingTheLevelRestoresTimeAndStopsTheWorker) {
    Start();
    EXPECT_TRUE(PathfindingEngine::IsRunning());
    // Pausing sets the time scale to 0. It is global, so a level that left it there would freeze
    // whatever scene comes next.
    level().PauseGame();
    app.scene().Destroy(level().gameObject());
    app.Step();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(PathfindingEngine::IsRunning());
}

TEST_F(LevelManagerTest, ReloadingKeepsTheHeroOutsideTheListAndTheBordersFresh) {
    Start();
    // A weak reference becomes empty once the hero is destroyed, so it shows whether the same hero
    // outlives the reload.
    engine::Weak<PlayerCreature> hero = level().player;
    level().AddTile({kGrass, 2, 2});
    level().LoadLevel();
    app.Step();
    EXPECT_EQ(level().player, hero);
    EXPECT_TRUE(hero);
    // Reloading empties the list and does not put the hero back into it, so code that walks the
    // list will not meet the hero afterwards.
    EXPECT_TRUE(creatures().creatures.empty());
    EXPECT_TRUE(level().tilesManager->tiles.empty());
    // Counts the colliders on the object itself and not the manager's list. If the old borders
    // stayed, there would be 8.
    EXPECT_EQ(level().gameObject().GetComponents<engine::BoxCollider2D>().size(), 4u);
}

TEST_F(LevelManagerTest, GeneratedDocumentHoldsTheRecordsInOrderWithoutTheHero) {
    Start();
    level().AddTile({kWater, 3, 3});
    level().AddCreature(Record(CreatureId::SPAWN, 4, 4), false);
    level().AddCreature(Record(CreatureId::SPAWN, 6, 4), false);
    // The half cell has to come out unrounded, although the grid assigns a creature to a whole
    // cell.
    level().AddCreature(Record(CreatureId::CHEST, 4.5f, 7), false);
    const SerializableLevelData data = level().GenerateLevelData();
    EXPECT_EQ(data.width, 28);
    EXPECT_EQ(data.tiles, (std::vector<SerializableTile>{{kWater, 3, 3}}));
    // The manager's list holds four creatures at this point. The hero, added first at the start,
    // is left out and the others keep their order.
    ASSERT_EQ(data.creatures.size(), 3u);
    EXPECT_EQ(data.creatures[0], Record(CreatureId::SPAWN, 4, 4));
    EXPECT_EQ(data.creatures[2], Record(CreatureId::CHEST, 4.5f, 7));
}

} // namespace
} // namespace quorvale
