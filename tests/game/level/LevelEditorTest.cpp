/*
 * Drives the level editor as a designer would, with injected key and mouse events, and checks the
 * level, the panel texts, the log and the saved file. A test may first change the preset or write
 * a level file; Open then builds the camera, the level and the editor, and the helpers that use
 * them work only after that. Injected events take effect when the app steps, so each action is
 * followed by a step before its result is read. Besides painting and deleting, the tests cover the
 * brushes, freezing time, saving and loading, and the cases in which nothing may be written.
 */
#include "LevelFixture.h"

#include "engine/app/LaunchOptions.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/level/LevelDocument.h"
#include "game/level/LevelEditor.h"
#include "game/level/LevelEditorLayout.h"
#include "game/level/LevelEditorPanel.h"
#include "game/level/LevelFiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

namespace quorvale {
namespace {

using engine::InputEvent;
using engine::Key;
using engine::MouseButton;
using engine::Vec2;

constexpr int kGrass = 23;
constexpr int kWater = 5;

// The editor in a level with a camera on the world's origin, keys and buttons pressed as a designer
// would, and the level read from and saved to a file of its own.
class LevelEditorTest : public testing::LevelFixture {
protected:
    // These values are set before the level starts, so a test can still change them, for example
    // to switch the editor off, as long as it does so before Open.
    LevelEditorTest() {
        preset_.levelEditorEnabled = true;
        preset_.keyboardInput = true;
        preset_.levelManagingMethod = LevelManagingMethod::BY_FILE;
        preset_.levelFileSource = LevelFileSource::PERSISTENT_DATA;
    }

    // Several tests end with a button still held. The input state is static and outlives the test,
    // so every button is released here, or the next test would begin with it down.
    ~LevelEditorTest() override {
        for (MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
            engine::Input::Inject(InputEvent::Mouse(InputEvent::Type::MouseUp, {}, button));
        }
    }

    std::string LevelPath() const { return LevelFiles::GetLevelPath("GRASSLAND", preset_); }

    void WriteLevelFile(const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(LevelPath()).parent_path());
        // Binary mode keeps the bytes as given on every platform, which the exact comparisons
        // need. The stream is a temporary that closes at the end of this statement, so the file is
        // complete when the method returns.
        std::ofstream(LevelPath(), std::ios::binary) << text;
    }

    // A file that cannot be opened reads as an empty text, so a missing level shows up as a failed
    // comparison.
    std::string ReadLevelFile() const {
        std::ifstream file(LevelPath(), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // The camera is made first because the conversion from world to screen points needs a main
    // camera. The closing step lets the editor run one frame before the test looks at it. Until
    // this method has run, editor_ is null and editor() and panel() must not be used.
    LevelEditor& Open() {
        app.scene().CreateGameObject("Camera").AddComponent<engine::Camera>();
        Start();
        editor_ = &AddLevelEditor(app.scene(), true);
        app.Step();
        return *editor_;
    }

    LevelEditor& editor() { return *editor_; }
    LevelEditorPanel& panel() { return *editor_->panel.get(); }

    // Pressing and releasing each get a frame of their own. Without the release a second press of
    // the same key would count as holding it, and held keys do not repeat.
    void Press(Key key) {
        engine::Input::Inject(InputEvent::KeyDownEvent(key));
        app.Step();
        engine::Input::Inject(InputEvent::KeyUpEvent(key));
        app.Step();
    }

    // The pointer over a world point; the camera shows 72 pixels per unit around the origin.
    static Vec2 ScreenPoint(Vec2 world) {
        return engine::Camera::main()->WorldToScreen({world.x, world.y, 0.0f});
    }

    // Only queues the event: the button acts from the next step on and stays down until Lift or
    // the end of the test.
    void Hold(MouseButton button, Vec2 world) {
        engine::Input::Inject(InputEvent::Mouse(InputEvent::Type::MouseDown, ScreenPoint(world), button));
    }

    void Lift(MouseButton button, Vec2 world) {
        engine::Input::Inject(InputEvent::Mouse(InputEvent::Type::MouseUp, ScreenPoint(world), button));
    }

    // Counts instead of looking up one tile, since a cell can hold several tiles at once.
    int TilesAt(int x, int y) {
        int count = 0;
        for (const auto& tile : level().tilesManager->tiles) {
            count += tile->serializable.x == x && tile->serializable.y == y ? 1 : 0;
        }
        return count;
    }

private:
    LevelEditor* editor_ = nullptr;
};

// Halves go to the even side: 2.5 gives 2 but 3.5 gives 4. The int range is tried at its edges:
// -2147483648 is still an int, 2147483520 is the largest float below 2^31, and 2147483648 is
// already one too many. Converting such a value, a NaN or an infinity straight to int would be
// undefined behaviour in C++, so the function must answer with no value.
TEST(LevelEditorCell, RoundsHalvesToTheEvenNeighbourAndRefusesWhatNoIntHolds) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    const std::pair<float, std::optional<int>> cases[] = {
        {2.5f, 2},
        {3.5f, 4},
        {-0.5f, 0},
        {-1.5f, -2},
        {0.49f, 0},
        {0.51f, 1},
        {-2.6f, -3},
        {7.0f, 7},
        {-3.0f, -3},
        {-2147483648.0f, INT32_MIN},
        {2147483520.0f, 2147483520},
        {2147483648.0f, std::nullopt},
        {3.7e19f, std::nullopt},
        {-3.7e19f, std::nullopt},
        {nan, std::nullopt},
        {infinity, std::nullopt},
    };
    for (const auto& [value, rounded] : cases) {
        EXPECT_EQ(LevelEditor::RoundHalfToEven(value), rounded) << value;
    }
}

TEST_F(LevelEditorTest, WithoutTheEditorInThePresetNothingShowsAndNoInputActs) {
    preset_.levelEditorEnabled = false;
    WriteLevelFile(R"({"width":10,"height":8,"tiles":[{"id":23,"x":3,"y":3}],"creatures":[]})");
    Open();
    ASSERT_TRUE(editor().tileBrushImage);
    EXPECT_FALSE(editor().tileBrushImage->gameObject().activeSelf());
    EXPECT_FALSE(panel().gameObject().activeSelf());

    // With the editor on, C would empty the level, Right and Page Up would move the tile brush
    // from 0 to 11, and Up would save. The checks below look at the brush, the level and the file.
    for (Key key : {Key::C, Key::P, Key::O, Key::Right, Key::PageUp, Key::Up}) {
        Press(key);
    }
    Hold(MouseButton::Left, {3, 3});
    Hold(MouseButton::Right, {4, 3});
    Hold(MouseButton::Middle, {5, 3});
    app.Step(2);

    EXPECT_EQ(editor().tileIdBrush, 0);
    EXPECT_EQ(editor().creatureIdBrush, CreatureId::ZOMBIE_MONSTER);
    EXPECT_EQ(level().tilesManager->tiles.size(), 1u);
    EXPECT_EQ(creatures().creatures.size(), 1u); // the hero
    EXPECT_EQ(ReadLevelFile(), R"({"width":10,"height":8,"tiles":[{"id":23,"x":3,"y":3}],"creatures":[]})");
}

TEST_F(LevelEditorTest, TheCreatureBrushWrapsBothWaysAndNamesItsValue) {
    Open();
    // The brush starts at 1, ZOMBIE_MONSTER. After 24 presses it stands at 25, the last kind, and
    // the 25th press wraps it round to 0.
    for (int i = 0; i < 25; ++i) {
        Press(Key::P);
    }
    EXPECT_EQ(editor().creatureIdBrush, CreatureId::PLAYER);
    EXPECT_EQ(Count("Creature brush: 0 PLAYER"), 1);
    EXPECT_EQ(Count("Creature brush: 25 SPEED_ZOMBIE_MONSTER"), 1);
    EXPECT_EQ(panel().creatureText->text(), "0 PLAYER");

    Press(Key::O);
    EXPECT_EQ(editor().creatureIdBrush, CreatureId::SPEED_ZOMBIE_MONSTER);
    EXPECT_EQ(Count("Creature brush 25 SPEED_ZOMBIE_MONSTER"), 1);
    EXPECT_EQ(panel().creatureText->text(), "25 SPEED_ZOMBIE_MONSTER");
}

TEST_F(LevelEditorTest, TileBrushKeysActInTheirOrderWithinAFrame) {
    Open();
    // The keys go down in the reverse of the order in which they must act. Starting from 0, the
    // steps of +10, -10, +1 and -1 pass through 10, 0, 1 and 0, so any other order would give
    // other log lines.
    for (Key key : {Key::Left, Key::Right, Key::PageDown, Key::PageUp}) {
        engine::Input::Inject(InputEvent::KeyDownEvent(key));
    }
    app.Step();
    std::vector<std::string> brushLogs;
    for (const auto& entry : capture.entries()) {
        if (entry.message.starts_with("Tile brush: ")) {
            brushLogs.push_back(entry.message);
        }
    }
    // Page Up, Page Down, Right, Left, whatever order they came in.
    EXPECT_EQ(brushLogs, (std::vector<std::string>{"Tile brush: 10", "Tile brush: 0", "Tile brush: 1",
                                                   "Tile brush: 0"}));
    app.Step(); // held keys do not repeat
    EXPECT_EQ(Count("Tile brush: 10"), 1);
    for (Key key : {Key::Left, Key::Right, Key::PageDown, Key::PageUp}) {
        engine::Input::Inject(InputEvent::KeyUpEvent(key));
    }
}

TEST_F(LevelEditorTest, TheTileBrushReachesIdsWithoutARowWhichPlaceNothing) {
    Open();
    Press(Key::Left);
    EXPECT_EQ(editor().tileIdBrush, -1);
    EXPECT_EQ(panel().tileText->text(), "Tile -1 (none)");
    // An id without a row must still give the brush image a sprite.
    ASSERT_TRUE(editor().tileBrushImage->sprite());

    Hold(MouseButton::Right, {4, 4});
    app.Step();
    EXPECT_EQ(Count("No tile data defined for id: -1"), 1);
    EXPECT_EQ(level().tilesManager->tiles.size(), 0u);
    Lift(MouseButton::Right, {4, 4});

    // Seven steps of 10 lead from -1 to 69, an id without a row at the other end of the table.
    for (int i = 0; i < 7; ++i) {
        Press(Key::PageUp);
    }
    EXPECT_EQ(editor().tileIdBrush, 69);
    Hold(MouseButton::Right, {4, 4});
    app.Step();
    EXPECT_EQ(Count("No tile data defined for id: 69"), 1);
    EXPECT_EQ(level().tilesManager->tiles.size(), 0u);
}

TEST_F(LevelEditorTest, HoldingRightOrMiddleOverACellAddsOnce) {
    Open();
    Press(Key::P);
    Press(Key::P); // CHEST
    // Counted beforehand, so that creatures added while the level was set up do not matter.
    const int creaturesAdded = Count("Creature added!");
    // The point lies on the corner between cells, and halves round to the even side, so both
    // buttons must agree on cell (2, 4).
    Hold(MouseButton::Right, {2.5f, 3.5f});
    Hold(MouseButton::Middle, {2.5f, 3.5f});
    app.Step(4);

    ASSERT_EQ(level().tilesManager->tiles.size(), 1u);
    EXPECT_EQ(level().tilesManager->tiles[0]->serializable, (SerializableTile{0, 2, 4}));
    EXPECT_EQ(Count("Tile added!"), 1);
    EXPECT_EQ(Count("Creature added!"), creaturesAdded + 1);
    ASSERT_NE(creatures().GetAtPositionOrNull(2, 4), nullptr);
    EXPECT_EQ(creatures().GetAtPositionOrNull(2, 4)->serializable, Record(CreatureId::CHEST, 2, 4));
}

TEST_F(LevelEditorTest, AClickWithinOneFrameStillPaints) {
    Open();
    // Both events arrive before the step, so by the end of that frame the button is up again. The
    // editor has to notice the press itself and not just ask whether the button is held.
    Hold(MouseButton::Right, {3, 3});
    Lift(MouseButton::Right, {3, 3});
    app.Step();
    EXPECT_EQ(TilesAt(3, 3), 1);
}

TEST_F(LevelEditorTest, TheLeftButtonTakesTheFirstTileAndTheCreatureThenTheNextTile) {
    Open();
    // Two tiles share the cell. The first frame removes the grass, which was added first, together
    // with the chest; the water goes only in the second frame, with the button still held.
    level().AddTile({kGrass, 5, 5});
    level().AddTile({kWater, 5, 5});
    level().AddCreature(Record(CreatureId::CHEST, 5, 5), false);

    Hold(MouseButton::Left, {5, 5});
    app.Step();
    ASSERT_EQ(TilesAt(5, 5), 1);
    EXPECT_EQ(level().tilesManager->GetAtPositionOrNull(5, 5)->serializable.id, kWater);
    EXPECT_EQ(creatures().GetAtPositionOrNull(5, 5), nullptr);
    EXPECT_EQ(Count("Creature deleted!"), 1);

    app.Step();
    EXPECT_EQ(TilesAt(5, 5), 0);
    EXPECT_EQ(Count("Tile deleted!"), 2);
}

TEST_F(LevelEditorTest, TheLeftButtonNeverDeletesTheHero) {
    Open();
    // The chest shares the hero's cell. A lookup there finds the hero, so three frames of holding
    // delete neither of the two.
    level().AddCreature(Record(CreatureId::CHEST, 1, 1), false);
    Hold(MouseButton::Left, {1, 1});
    app.Step(3);
    ASSERT_TRUE(level().player);
    EXPECT_EQ(creatures().GetAtPositionOrNull(1, 1), static_cast<CreatureController*>(level().player.get()));
    EXPECT_EQ(creatures().creatures.size(), 2u);
    EXPECT_EQ(Count("Creature deleted!"), 0);
}

TEST_F(LevelEditorTest, F2FreezesTimeAndGivesItBackUnlessTheGameStoppedItMeanwhile) {
    Open();
    Press(Key::F2);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(panel().hintText->text(), LevelEditorPanel::FROZEN_HINT);
    Press(Key::F2);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(panel().hintText->text(), LevelEditorPanel::HINT);

    // Time is frozen by the editor first and then paused by the game. The second F2 gives up the
    // editor's freeze, yet the scale has to stay 0 because the pause still holds it.
    Press(Key::F2);
    level().PauseGame();
    Press(Key::F2);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // The time scale is static, so the pause is ended before the test leaves it behind.
    level().ContinueGame();
}

TEST_F(LevelEditorTest, ASavedLevelLoadsBackAndSavesToTheSameBytes) {
    const std::string original =
        R"({"width":10,"height":8,"tiles":[{"id":23,"x":0,"y":0},{"id":5,"x":3,"y":2}],)"
        R"("creatures":[{"id":10,"x":2.0,"y":2.0},{"id":3,"x":4.5,"y":6.0}]})";
    WriteLevelFile(original);
    Open();
    Press(Key::Up);
    EXPECT_EQ(ReadLevelFile(), original);
    // The hero is in the level but not in the count, just as it is missing from the file.
    EXPECT_EQ(Count("Level saved (2 tiles, 2 creatures)"), 1);

    // From 0, two steps of 10 and three steps of 1 bring the tile brush to 23.
    Press(Key::PageUp);
    Press(Key::PageUp);
    Press(Key::Right);
    Press(Key::Right);
    Press(Key::Right); // grass, 23
    Hold(MouseButton::Right, {6, 3});
    app.Step();
    Lift(MouseButton::Right, {6, 3});
    // The creature brush was never moved, so it still stands at 1, which is the id expected in the
    // file below.
    Hold(MouseButton::Middle, {7, 3});
    app.Step();
    Lift(MouseButton::Middle, {7, 3});
    Press(Key::Up);
    const std::string edited = ReadLevelFile();
    EXPECT_EQ(edited,
              R"({"width":10,"height":8,"tiles":[{"id":23,"x":0,"y":0},{"id":5,"x":3,"y":2},)"
              R"({"id":23,"x":6,"y":3}],"creatures":[{"id":10,"x":2.0,"y":2.0},{"id":3,"x":4.5,"y":6.0},)"
              R"({"id":1,"x":7.0,"y":3.0}]})");
    EXPECT_NE(panel().statusText->text().find(LevelPath()), std::string::npos) << panel().statusText->text();

    // Clearing first proves that the three tiles found after Down come from the file and were not
    // simply left in memory.
    Press(Key::C);
    EXPECT_EQ(level().tilesManager->tiles.size(), 0u);
    Press(Key::Down);
    EXPECT_EQ(level().tilesManager->tiles.size(), 3u);
    Press(Key::Up);
    EXPECT_EQ(ReadLevelFile(), edited);
}

TEST_F(LevelEditorTest, APointerFarOutsideTheLevelPlacesNothing) {
    WriteLevelFile(R"({"width":10,"height":8,"tiles":[],"creatures":[]})");
    Open();
    Press(Key::PageUp);
    Press(Key::PageUp);
    Press(Key::Right);
    Press(Key::Right);
    Press(Key::Right); // grass, 23
    // As a replayed recording may hold them: beyond every int, and beyond what a document holds.
    const Vec2 far = ScreenPoint({10.0f + LevelDocument::MAX_CELLS_OUTSIDE, 3.0f});
    const Vec2 pointers[] = {{3.7e19f, 100.0f}, {-3.7e19f, -3.7e19f}, far};
    for (const Vec2& at : pointers) {
        // Each button is pressed and released in separate frames, so every press is a new one and
        // none is still down when the next pointer is tried.
        for (MouseButton button : {MouseButton::Right, MouseButton::Middle, MouseButton::Left}) {
            engine::Input::Inject(InputEvent::Mouse(InputEvent::Type::MouseDown, at, button));
            app.Step();
            engine::Input::Inject(InputEvent::Mouse(InputEvent::Type::MouseUp, at, button));
            app.Step();
        }
    }
    EXPECT_EQ(level().tilesManager->tiles.size(), 0u);
    EXPECT_EQ(level().creaturesManager->creatures.size(), 1u) << "the hero alone";
    // One cell nearer, at x = 265, the same button does place a tile. This shows that the refusals
    // above came from the position and not from a brush or button that did nothing.
    Hold(MouseButton::Right, {9.0f + LevelDocument::MAX_CELLS_OUTSIDE, 3.0f});
    app.Step();
    EXPECT_EQ(level().tilesManager->tiles.size(), 1u) << "the last cell a document holds";
}

TEST_F(LevelEditorTest, TheSaveKeyWritesNothingOutsideTheLevelSceneOrInARunThatWritesOnlyItsStore) {
    const std::string original = R"({"width":10,"height":8,"tiles":[],"creatures":[]})";
    WriteLevelFile(original);
    Open();
    // The added creature makes the level differ from its file, so a save that slipped through
    // would change the file and be noticed.
    Hold(MouseButton::Middle, {4, 4});
    app.Step();
    Lift(MouseButton::Middle, {4, 4});

    editor().savesLevel = false;
    Press(Key::Up);
    EXPECT_EQ(panel().statusText->text(), "Not saved: this scene is not the level GRASSLAND");
    editor().savesLevel = true;
    engine::LaunchOptions::Current().writesOnlyItsStore = true;
    Press(Key::Up);
    EXPECT_EQ(panel().statusText->text(),
              "Not saved: a recording, a replay or the scripted player writes no level");
    // Saves without going through the editor's key, so the refusal must also exist in the level
    // itself. Its log line is expected once in all, so the key press before it must not have
    // caused one.
    level().SaveLevel();
    // The launch options are shared by the whole process, so the flag is taken back before the
    // test ends.
    engine::LaunchOptions::Current().writesOnlyItsStore = false;
    EXPECT_EQ(ReadLevelFile(), original);
    EXPECT_EQ(Count("Level saved"), 0);
    EXPECT_EQ(Count("Level file not written in a run that writes only its own store: " + LevelPath()), 1);
}

TEST_F(LevelEditorTest, ASaveThatCannotBeWrittenSaysSoOnScreen) {
    Open();
    // A folder where the file should go.
    std::filesystem::create_directories(LevelPath());
    Press(Key::Up);
    EXPECT_EQ(panel().statusText->text(), "Could not save " + LevelPath());
    // The line that reports success must be missing from the log too, since the level has no tiles
    // and no creatures besides the hero and would otherwise be reported with exactly these counts.
    EXPECT_EQ(Count("Level saved (0 tiles, 0 creatures)"), 0);
}

} // namespace
} // namespace quorvale
