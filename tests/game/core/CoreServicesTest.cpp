/*
 * Checks that the active Features preset steers logging, debug keys and the frame rate, and pins
 * the app URLs, persistent paths, exception text and preset values. The active preset is state
 * shared by the whole process: the services read it when they are called, so a test switches it
 * first and then calls them. The fixture puts RELEASE back afterwards, which the frame rate and
 * preset tests count on. Log output is read through a LogCapture, and tests that need a scene or
 * input frames drive a HeadlessApp.
 */
#include "engine/scene/SceneFixture.h"

#include "engine/app/Application.h"
#include "engine/app/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "game/core/AbstractManager.h"
#include "game/core/Constants.h"
#include "game/core/DebugInput.h"
#include "game/core/Features.h"
#include "game/core/ImpossibleException.h"
#include "game/core/IoHelper.h"
#include "game/core/Logger.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace quorvale {
namespace {

// Runs each test under a chosen preset and puts the release preset back afterwards.
class CoreServices : public ::testing::Test {
protected:
    // TearDown runs even when an ASSERT leaves the test body early, so a failed test can't hand
    // its preset on to the next one.
    void TearDown() override { Features::SetActive(Features::RELEASE); }
};

TEST_F(CoreServices, LoggerWritesOnlyWhenThePresetLogs) {
    // One capture spans both halves, so the count of three further down also shows that none of
    // the dropped texts turned up late.
    engine::LogCapture capture;
    Features::SetActive(Features::RELEASE);
    Logger::Log("dropped");
    Logger::LogWarning("dropped");
    Logger::LogError("dropped");
    EXPECT_TRUE(capture.entries().empty());

    Features::SetActive(Features::DEBUG);
    Logger::Log("info text");
    Logger::LogWarning("warning text");
    Logger::LogError("error text");
    // An ASSERT, because the lines below index entries 0 to 2 and would read past the end if fewer
    // had arrived.
    ASSERT_EQ(capture.entries().size(), 3u);
    EXPECT_EQ(capture.entries()[0].level, engine::LogLevel::Info);
    EXPECT_EQ(capture.entries()[0].message, "info text");
    EXPECT_EQ(capture.entries()[1].level, engine::LogLevel::Warning);
    EXPECT_EQ(capture.entries()[1].message, "warning text");
    EXPECT_EQ(capture.entries()[2].level, engine::LogLevel::Error);
    EXPECT_EQ(capture.entries()[2].message, "error text");
}

TEST_F(CoreServices, AppUrlFollowsThePlatformAndFallsBackToAndroidWithAWarning) {
    // Logging has to be on here: under RELEASE the fallback's warning would be dropped and the
    // count below would stay at 0.
    Features::SetActive(Features::DEBUG);
    engine::LogCapture capture;
    EXPECT_EQ(Constants::GetPlatformSpecificAppUrl(engine::DevicePlatform::Android),
              Constants::ANDROID_APP_URL);
    EXPECT_EQ(Constants::GetPlatformSpecificAppUrl(engine::DevicePlatform::IPhone), Constants::IOS_APP_URL);
    // Checked before the fallback call, so that the single warning counted later can only come
    // from the fallback.
    EXPECT_TRUE(capture.entries().empty());
    // A desktop run is "another platform".
    EXPECT_EQ(Constants::GetPlatformSpecificAppUrl(), Constants::ANDROID_APP_URL);
    ASSERT_EQ(capture.entries().size(), 1u);
    EXPECT_EQ(capture.entries()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(capture.entries()[0].message, "Rating dialog: Unsupported platform");
    // If both URLs were equal, the comparisons above would pass even with the platforms mixed up.
    EXPECT_NE(Constants::ANDROID_APP_URL, Constants::IOS_APP_URL);
}

// Calls the base Awake first and then records the engine's frame rate, which is what a derived
// manager would find during its own set-up. Reading it before the base call would record the old
// rate.
struct Manager : AbstractManager {
    int targetSeenBySetUp = 0;
    void Awake() override {
        AbstractManager::Awake();
        targetSeenBySetUp = engine::Application::targetFrameRate();
    }
};

TEST_F(CoreServices, ManagersHandThePresetsFrameRateToTheEngineBeforeTheirOwnSetUp) {
    engine::testing::HeadlessApp app;
    // 25 differs from the preset's 60, so the checks below can pass only if Awake replaced it.
    engine::Application::SetTargetFrameRate(25);
    auto& manager = app.scene().CreateGameObject("Manager").AddComponent<Manager>();
    // No Step lies between adding the component and this check, so Awake must already have run
    // inside AddComponent.
    EXPECT_EQ(manager.targetSeenBySetUp, Features::Get().targetFps);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
}

TEST_F(CoreServices, DebugInputReadsKeysOnlyWhenThePresetAllows) {
    engine::testing::HeadlessApp app;
    // The injected key is read after a Step. The ASSERT then proves that the engine itself sees
    // Space, so a false answer under RELEASE comes from the preset and not from a lost key press.
    engine::Input::Inject(engine::InputEvent::KeyDownEvent(engine::Key::Space));
    app.Step();
    ASSERT_TRUE(engine::Input::GetKeyDown(engine::Key::Space));

    Features::SetActive(Features::RELEASE);
    EXPECT_FALSE(DebugInput::GetKey(engine::Key::Space));
    EXPECT_FALSE(DebugInput::GetKeyDown(engine::Key::Space));
    // No Step happens between the two presets, so both are asked about the same input frame.
    Features::SetActive(Features::DEBUG);
    EXPECT_TRUE(DebugInput::GetKey(engine::Key::Space));
    EXPECT_TRUE(DebugInput::GetKeyDown(engine::Key::Space));
    EXPECT_FALSE(DebugInput::GetKey(engine::Key::A));

    // With no key-up injected, Space stays held in the second frame, while GetKeyDown is true just
    // for the frame of the press.
    app.Step();
    EXPECT_TRUE(DebugInput::GetKey(engine::Key::Space));
    EXPECT_FALSE(DebugInput::GetKeyDown(engine::Key::Space));
    // Input is shared by the whole process, so the held Space has to be cleared before another
    // test runs.
    engine::Input::Reset();
}

TEST_F(CoreServices, PersistentFilesLieInThePersistentDirectory) {
    const std::filesystem::path directory =
        std::filesystem::path(QUORVALE_BINARY_DIR) / "gamecore-persistent";
    auto& launch = engine::LaunchOptions::Current();
    // A copy, since launch refers to the live options and the next line overwrites the directory
    // in place.
    const auto previous = launch.dataDirectory;
    launch.dataDirectory = directory.string();
    EXPECT_EQ(IoHelper::GetPersistentDataPathFile("Levels/GRASSLAND.json"),
              directory.string() + "/Levels/GRASSLAND.json");
    launch.dataDirectory = previous;
    // remove_all accepts a path that doesn't exist, so this works whether or not the lookup
    // created the directory.
    std::filesystem::remove_all(directory);
}

TEST_F(CoreServices, ImpossibleExceptionAlwaysSaysTheSame) {
    try {
        // Catching it as std::exception also checks the base class: a type outside that hierarchy
        // would escape the handler and fail the test.
        throw ImpossibleException();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "It should be impossible to reach this exception.");
    }
}

TEST_F(CoreServices, PresetsDifferFromANewPresetOnlyWhereTheyShould) {
    // A default-constructed Features is the baseline; the blocks below list where the presets
    // depart from it or must agree with it.
    const Features fresh;
    EXPECT_FALSE(fresh.postProcessing);
    EXPECT_EQ(fresh.targetFps, 60);
    EXPECT_TRUE(fresh.keepCameraWithinLevelBounds);
    EXPECT_TRUE(fresh.survivalModeEnabled);
    EXPECT_TRUE(fresh.isRelease);
    EXPECT_EQ(fresh.initialCoins, 3000);
    EXPECT_TRUE(fresh.openPauseMenuWhenMinimized);
    EXPECT_TRUE(fresh.showUI);
    EXPECT_EQ(fresh.initialWave, 1);
    // Joined with ||, so one flag that is on fails the whole check, without saying which.
    EXPECT_FALSE(fresh.logging || fresh.keyboardInput || fresh.deleteUserDataOnStartup ||
                 fresh.unlimitedInventory || fresh.fpsCount || fresh.levelEditorEnabled || fresh.shadows ||
                 fresh.showMetaCreatures || fresh.debugPathfinding);
    EXPECT_EQ(fresh.levelFileSource, LevelFileSource::APPLICATION_DATA);
    EXPECT_EQ(fresh.levelManagingMethod, LevelManagingMethod::BY_RESOURCE);

    const Features& debug = Features::DEBUG;
    EXPECT_TRUE(debug.fpsCount && debug.levelEditorEnabled && debug.logging &&
                debug.deleteUserDataOnStartup && debug.keyboardInput);
    EXPECT_FALSE(debug.keepCameraWithinLevelBounds || debug.isRelease || debug.openPauseMenuWhenMinimized ||
                 debug.unlimitedInventory);
    EXPECT_EQ(debug.initialCoins, 10000000);
    EXPECT_EQ(debug.initialWave, 3);
    EXPECT_EQ(debug.levelManagingMethod, LevelManagingMethod::BY_FILE);

    // Unlike DEBUG, this preset has unlimited inventory, keeps the camera within the level, leaves
    // the level editor off and loads levels BY_RESOURCE.
    const Features& device = Features::DEBUG_ON_DEVICE;
    EXPECT_TRUE(device.fpsCount && device.keepCameraWithinLevelBounds && device.logging &&
                device.deleteUserDataOnStartup && device.unlimitedInventory && device.keyboardInput);
    EXPECT_FALSE(device.levelEditorEnabled || device.isRelease || device.openPauseMenuWhenMinimized);
    EXPECT_EQ(device.initialCoins, 1000000);
    EXPECT_EQ(device.initialWave, 7);
    EXPECT_EQ(device.levelManagingMethod, LevelManagingMethod::BY_RESOURCE);

    // The loop holds pointers, so it looks at the preset objects themselves instead of copies.
    for (const Features* preset : {&Features::DEBUG, &Features::DEBUG_ON_DEVICE, &Features::RELEASE}) {
        EXPECT_FALSE(preset->postProcessing || preset->debugPathfinding || preset->showMetaCreatures ||
                     preset->shadows);
        EXPECT_TRUE(preset->survivalModeEnabled && preset->showUI);
        EXPECT_EQ(preset->targetFps, 60);
        EXPECT_EQ(preset->levelFileSource, LevelFileSource::APPLICATION_DATA);
    }
    // Comparing addresses shows that Get returns the active preset object itself, not an equal
    // copy.
    EXPECT_EQ(&Features::Get(), &Features::RELEASE);
    EXPECT_EQ(Features::ByName("debug-on-device"), &Features::DEBUG_ON_DEVICE);
    // A name that matches no preset gives an empty result instead of falling back to a default
    // one.
    EXPECT_EQ(Features::ByName("Release"), std::nullopt);
}

} // namespace
} // namespace quorvale
