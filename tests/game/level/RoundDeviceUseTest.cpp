/*
 * Runs a level round against recording versions of the wake lock, persistent storage and vibrator,
 * then reads back what the components under test asked of them. The fixture installs the three
 * recorders before a test starts the level, and each test adds the component it needs to the
 * started level's object. State changes show up in the recorders after the next app step, so every
 * check follows a step.
 */
#include "game/level/LevelFixture.h"

#include "engine/platform/PersistentStorage.h"
#include "engine/platform/ScreenWakeLock.h"
#include "engine/platform/Vibrator.h"
#include "game/level/HeroHaptics.h"
#include "game/level/RoundDeviceUse.h"

#include <gtest/gtest.h>

namespace quorvale {
namespace {

class RoundDeviceUseTest : public testing::LevelFixture {
protected:
    RoundDeviceUseTest() {
        auto lock = std::make_unique<engine::RecordingWakeLock>();
        // The raw pointer is taken before the move empties the unique_ptr; the tests read the
        // recorder through it after Install has taken ownership.
        wakeLock = lock.get();
        engine::ScreenWakeLock::Install(std::move(lock));
        auto storage = std::make_unique<engine::RecordingPersistentStorage>(engine::StorageKeeping::NotAsked);
        this->storage = storage.get();
        engine::PersistentStorage::Install(std::move(storage));
        auto vibrator = std::make_unique<engine::RecordingVibrator>(true);
        this->vibrator = vibrator.get();
        engine::Vibrator::Install(std::move(vibrator));
    }
    ~RoundDeviceUseTest() override {
        engine::ScreenWakeLock::Install(nullptr);
        engine::PersistentStorage::Install(nullptr);
        engine::Vibrator::Install(nullptr);
    }

    engine::RecordingWakeLock* wakeLock = nullptr;
    engine::RecordingPersistentStorage* storage = nullptr;
    engine::RecordingVibrator* vibrator = nullptr;
};

TEST_F(RoundDeviceUseTest, TheScreenStaysLitOnlyWhileTheRoundRunsAndStorageIsAskedForOnceItEnds) {
    Start().gameObject().AddComponent<RoundDeviceUse>();
    app.Step();
    EXPECT_TRUE(wakeLock->wanted());
    EXPECT_EQ(storage->requests, 0);
    level().PauseGame();
    app.Step();
    EXPECT_FALSE(wakeLock->wanted());
    level().ContinueGame();
    app.Step();
    EXPECT_TRUE(wakeLock->wanted());
    level().OnGameOver();
    app.Step(3);
    EXPECT_FALSE(wakeLock->wanted());
    EXPECT_EQ(storage->requests, 1);
    // Four changes for three steps of play, pause and play plus the end: the extra steps after
    // game over add no repeated entry.
    EXPECT_EQ(wakeLock->changes, (std::vector<bool>{true, false, true, false}));
}

TEST_F(RoundDeviceUseTest, LeavingARunningRoundLetsTheScreenDim) {
    Start().gameObject().AddComponent<RoundDeviceUse>();
    app.Step();
    ASSERT_TRUE(wakeLock->wanted());
    app.scene().Destroy(level().gameObject());
    app.Step();
    EXPECT_FALSE(wakeLock->wanted());
}

TEST_F(RoundDeviceUseTest, AHitIsFeltUnlessThePlayerSwitchedVibrationOff) {
    Start().gameObject().AddComponent<HeroHaptics>();
    app.Step();
    level().player->state.health -= 1.0f;
    app.Step();
    EXPECT_EQ(vibrator->patterns, (std::vector<std::vector<int>>{{50}}));
    UserData::Get().SaveVibration(false);
    level().player->state.health -= 1.0f;
    // Two triggers at once, a hit and the supermode becoming available, must both stay silent, so
    // the count remains 1.
    level().player->state.canUseSupermode = true;
    app.Step();
    EXPECT_EQ(vibrator->patterns.size(), 1u);
}

} // namespace
} // namespace quorvale
