/*
 * Checks the comfort settings of UserData: their defaults, how they are stored and read back, and
 * what the battery saver does to the engine. Tests open the data with Start() and play a later run
 * with Restart(), which destroys the earlier data and store, so a reference taken before it must
 * not be used afterwards. The frame rate and particle density are static engine state outside the
 * store, so the fixture has to reset them separately.
 */
#include "game/persistence/UserDataFixture.h"

#include "engine/app/Application.h"
#include "engine/render/ParticleSystem.h"
#include "game/persistence/BatterySaver.h"

#include <gtest/gtest.h>

namespace quorvale {
namespace {

using testing::UserDataFixture;

class ComfortSettingsStore : public UserDataFixture {
protected:
    void TearDown() override {
        // The saver and the target rate outlive the test's data, so without these two calls a test
        // could hand its cap or its rate to the next one.
        ApplyBatterySaver(false);
        engine::Application::SetTargetFrameRate(60);
        UserDataFixture::TearDown();
    }
};

TEST_F(ComfortSettingsStore, FreshInstallationKeepsTodaysBehaviourAndWritesNothing) {
    UserData& data = Start();
    EXPECT_EQ(data.controlSize, ControlSize::NORMAL);
    EXPECT_FALSE(data.batterySaver);
    EXPECT_FALSE(data.readableCrowds);
    EXPECT_FALSE(store().HasKey(UserData::KEY_CONTROL_SIZE));
    EXPECT_FALSE(store().HasKey(UserData::KEY_BATTERY_SAVER));
    EXPECT_FALSE(store().HasKey(UserData::KEY_READABLE_CROWDS));
}

TEST_F(ComfortSettingsStore, EachSettingSurvivesARestart) {
    UserData& first = Start();
    first.SaveControlSize(ControlSize::LARGE);
    first.SaveBatterySaver(true);
    first.SaveReadableCrowds(true);
    EXPECT_EQ(first.controlSize, ControlSize::LARGE);

    UserData& later = Restart();
    EXPECT_EQ(later.controlSize, ControlSize::LARGE);
    EXPECT_TRUE(later.batterySaver);
    EXPECT_TRUE(later.readableCrowds);
}

TEST_F(ComfortSettingsStore, AStoredSizeThatNamesNoSizeReadsAsNormal) {
    for (int stored : {-1, 3, 1000}) {
        store().SetInt(UserData::KEY_CONTROL_SIZE, stored);
        EXPECT_EQ(Restart().controlSize, ControlSize::NORMAL) << stored;
    }
    // Zero is a valid size and must not be mistaken for a missing value, which would read as
    // NORMAL.
    store().SetInt(UserData::KEY_CONTROL_SIZE, 0);
    EXPECT_EQ(Restart().controlSize, ControlSize::SMALL);
}

TEST_F(ComfortSettingsStore, ControlScalesGrowWithTheSize) {
    EXPECT_LT(ControlScale(ControlSize::SMALL), 1.0f);
    EXPECT_FLOAT_EQ(ControlScale(ControlSize::NORMAL), 1.0f);
    EXPECT_GT(ControlScale(ControlSize::LARGE), 1.0f);
}

// The saver takes effect at the write, and at the load of a later start, without a new scene.
TEST_F(ComfortSettingsStore, BatterySaverCapsTheFrameRateAndThinsParticlesUntilSwitchedOff) {
    engine::Application::SetTargetFrameRate(60);
    UserData& data = Start();
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_FLOAT_EQ(engine::ParticleSystem::density(), 1.0f);

    data.SaveBatterySaver(true);
    EXPECT_EQ(engine::Application::targetFrameRate(), kBatterySaverFrameRate);
    EXPECT_FLOAT_EQ(engine::ParticleSystem::density(), kBatterySaverParticleDensity);
    // A scene's manager sets the preset's rate again; the cap still holds.
    engine::Application::SetTargetFrameRate(60);
    EXPECT_EQ(engine::Application::targetFrameRate(), kBatterySaverFrameRate);
    // A preset slower than the cap keeps its own rate.
    engine::Application::SetTargetFrameRate(24);
    EXPECT_EQ(engine::Application::targetFrameRate(), 24);
    // The last requested rate is what returns when the saver goes off; left at 24, the final check
    // would not find 60.
    engine::Application::SetTargetFrameRate(60);

    // Lifts the cap in the engine but leaves the stored setting on, so the cap seen after
    // Restart() can only come from loading.
    ApplyBatterySaver(false);
    Restart();
    EXPECT_EQ(engine::Application::targetFrameRate(), kBatterySaverFrameRate);

    Restart().SaveBatterySaver(false);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_FLOAT_EQ(engine::ParticleSystem::density(), 1.0f);
}

} // namespace
} // namespace quorvale
