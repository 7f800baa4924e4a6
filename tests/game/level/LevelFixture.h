/*
 * Sets up a complete level for a test and lets the test drive it frame by frame. The constructor
 * redirects the global features, data directory and resource root, a test may then write a level
 * document and store player data, and Start builds the scene and loads the level. After that the
 * test acts on the manager directly and calls app.Step to let frames pass. What the manager would
 * show on screen is kept in lists, and log messages are captured for later checks.
 */
#pragma once

#include "engine/app/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFixture.h"
#include "engine/ui/Text.h"
#include "game/core/Features.h"
#include "game/creatures/CreatureController.h"
#include "game/creatures/player/PlayerCreature.h"
#include "game/level/CreatureSpecification.h"
#include "game/level/CreaturesManager.h"
#include "game/level/LevelManager.h"
#include "game/level/TilesManager.h"
#include "game/persistence/UserData.h"
#include "game/ui/common/PopUpAnimation.h"
#include "support/ScopedCreatureClass.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorvale::testing {

// Creature kinds of the tests: only the values the level reads.
template <int Bounty, bool PathfindingCollidable, int Difficulty = 0>
class StandInCreature : public CreatureController {
public:
    CreatureProperties GetCreatureProperties() override {
        CreatureProperties props;
        props.bounty = Bounty;
        props.pathfindingCollidable = PathfindingCollidable;
        props.monsterDifficultyLevel = Difficulty;
        return props;
    }
    void AddRequiredComponents() override {}
};
using StandInMarker = StandInCreature<0, false>;
using StandInChest = StandInCreature<10, true>;
// Its bounty of 100 and the chest's 10 differ, so a score of 110 proves that both deaths were
// counted. Unlike the chest, it does not block paths.
class StandInMonster : public StandInCreature<100, false, 2> {};

// The level manager with the later parts played by the test.
class TestLevelManager : public LevelManager {
public:
    std::vector<std::string> overlayTexts;
    std::vector<engine::Vec3> criticalHitTexts;

    // Both overrides only record the call, in call order, so a test can check what was shown and
    // how often.
    void DisplayCriticalHitText(engine::Vec3 position) override { criticalHitTexts.push_back(position); }
    void ShowOverlayText(const std::string& text) override { overlayTexts.push_back(text); }
};

// A level scene in a headless app, with its player data and its packaged levels in temporary
// directories. The spawn marker, chests and zombies are stand-ins; the hero is the real one.
class LevelFixture : public ::testing::Test {
protected:
    LevelFixture() {
        preset_.logging = true;
        Features::SetActive(preset_);
        engine::LaunchOptions::Current().dataDirectory = dataDirectory_.path().string();
        engine::Resources::SetRoot(assets_.path());
        // Loading comes last, because the player data must be read from this test's directory and
        // not from the one set before.
        UserData::Get().Load();
    }

    // The app is still alive while this body runs. The members follow in reverse order, so the
    // scene is gone before its two directories are removed.
    ~LevelFixture() override {
        engine::Resources::SetRoot({});
        engine::LaunchOptions::Current().dataDirectory.reset();
        Features::SetActive(Features::RELEASE);
    }

    // Has to be called before Start, which reads the file. The text is written as given, so a test
    // can also store a broken document.
    void WriteLevel(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(assets_.path() / "Levels");
        std::ofstream(assets_.path() / "Levels" / (name + ".json")) << text;
    }

    // Builds the level as the level scene does: everything the manager finds exists before it.
    TestLevelManager& Start() {
        engine::Scene& scene = app.scene();
        auto& canvas = scene.CreateGameObject("Canvas");
        // The labels are found by these names, and each needs the pop-up animation beside its text
        // because a changed value makes it pulse.
        for (const char* name :
             {LevelManager::SCORE_TEXT_OBJECT_NAME, LevelManager::COINS_TEXT_OBJECT_NAME}) {
            auto& label = scene.CreateGameObject(name, &canvas.transform());
            label.AddComponent<engine::Text>();
            label.AddComponent<PopUpAnimation>();
        }
        auto& object = scene.CreateGameObject(LevelManager::OBJECT_NAME);
        scene.CreateGameObject("TilesManager", &object.transform()).AddComponent<TilesManager>();
        scene.CreateGameObject("CreaturesManager", &object.transform()).AddComponent<CreaturesManager>();
        // Adding the component already loads the level and starts the game, so the hero and the
        // grid exist when Start returns.
        level_ = &object.AddComponent<TestLevelManager>();
        return *level_;
    }

    // This and creatures() may be used only after Start, since the pointer is null until then.
    TestLevelManager& level() { return *level_; }
    CreaturesManager& creatures() { return *level_->creaturesManager; }

    SerializableCreature Record(CreatureId id, float x, float y) {
        SerializableCreature record;
        record.id = id;
        record.x = x;
        record.y = y;
        return record;
    }

    // Counts entries whose whole message is equal, so a test can show that something was logged
    // exactly once.
    int Count(std::string_view message) const {
        int count = 0;
        for (const auto& entry : capture.entries()) {
            count += entry.message == message ? 1 : 0;
        }
        return count;
    }

    Features preset_ = Features::RELEASE;
    quorvale::testing::TemporaryDirectory dataDirectory_;
    quorvale::testing::TemporaryDirectory assets_;
    ScopedCreatureClass hero_{CreatureId::PLAYER, &CreatureSpecification::Attach<PlayerCreature>};
    ScopedCreatureClass marker_{CreatureId::SPAWN, &CreatureSpecification::Attach<StandInMarker>};
    ScopedCreatureClass chest_{CreatureId::CHEST, &CreatureSpecification::Attach<StandInChest>};
    ScopedCreatureClass zombie_{CreatureId::ZOMBIE_MONSTER, &CreatureSpecification::Attach<StandInMonster>};
    // Declared before the app, so it also catches what is logged while the app is set up and torn
    // down.
    engine::LogCapture capture;
    // Last, so that the scene goes before the classes of its creatures.
    engine::testing::HeadlessApp app;

private:
    // Not owned: the component belongs to its game object and goes with the scene.
    TestLevelManager* level_ = nullptr;
};

} // namespace quorvale::testing
