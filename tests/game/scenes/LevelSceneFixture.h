/*
 * Brings up the shipped level for scene tests. The constructor activates the release preset,
 * points the launch options at a temporary folder and loads the player's data; a test then calls
 * OpenLevel before it uses Hero, and moves time on with Step. The preset, the launch options and
 * UserData are process-wide, so the destructor sets them to fixed values for whatever test runs
 * next.
 */
#pragma once

#include "engine/app/Application.h"
#include "engine/app/LaunchOptions.h"
#include "engine/scene/GameObject.h"
#include "game/core/Features.h"
#include "game/creatures/player/PlayerCreature.h"
#include "game/level/LevelManager.h"
#include "game/persistence/UserData.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LevelScene.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace quorvale {

// The shipped level scene, headless on a screen of the given size, with the player's data in a
// folder of its own and the release preset.
class LevelSceneFixture : public ::testing::Test {
protected:
    explicit LevelSceneFixture(engine::Vec2 screen, std::unique_ptr<engine::RenderBackend> renderer =
                                                        std::make_unique<engine::NullRenderer>())
        : app_(std::make_unique<engine::NullPlatform>(screen), std::move(renderer)) {
        Features::SetActive(Features::RELEASE);
        // Set before Load, so that the folder is already in place when the data is read.
        engine::LaunchOptions::Current().dataDirectory = dataDirectory_.path().string();
        UserData::Get().Load();
    }
    ~LevelSceneFixture() override {
        UserData::Get().SetSwapControls(false);
        engine::LaunchOptions::Current().dataDirectory.reset();
        Features::SetActive(Features::RELEASE);
    }

    void OpenLevel(bool swapControls = false) {
        UserData::Get().SetSwapControls(swapControls);
        RegisterGameScenes(app_.scenes());
        // A failed assertion leaves only this helper, so the calling test goes on without a level.
        ASSERT_TRUE(app_.scenes().LoadImmediate(kLevelSceneName));
        Step();
    }
    void Step(int frames = 1) { app_.Step(frames, 1.0f / 60.0f); }
    engine::GameObject* Find(const char* name) { return app_.scenes().active().Find(name); }
    // Neither the manager nor the player is checked, so OpenLevel must have succeeded first.
    PlayerCreature& Hero() { return *LevelManager::Get()->player.get(); }

    // Declared before app_ and therefore destroyed after it: the folder outlives the application.
    testing::TemporaryDirectory dataDirectory_;
    engine::Application app_;
};

} // namespace quorvale
