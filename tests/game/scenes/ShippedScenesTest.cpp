/*
 * Loads the registered scenes one after another in a single application and searches the log of
 * each for missing assets. The test parameter picks the preset, which SetUp activates before the
 * application is built and the scenes are registered. TearDown goes back to the release preset and
 * clears the data folder, since both are process-wide.
 */
#include "engine/app/Application.h"
#include "engine/app/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/render/backend_sdl_renderers.h"
#include "game/core/Features.h"
#include "game/persistence/UserData.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/dev/DevelopmentScenes.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quorvale {
namespace {

struct PresetCase {
    const char* name;
    const Features* preset;
};

class ShippedScenes : public ::testing::TestWithParam<PresetCase> {
protected:
    void SetUp() override {
        Features::SetActive(*GetParam().preset);
        engine::LaunchOptions::Current().dataDirectory = dataDirectory_.path().string();
        UserData::Get().Load();
    }
    void TearDown() override {
        engine::LaunchOptions::Current().dataDirectory.reset();
        Features::SetActive(Features::RELEASE);
    }

    testing::TemporaryDirectory dataDirectory_;
};

// A mistyped or missing asset must be heard of in every preset, so every scene the game can open
// is built, drawn and run for a moment, and none may miss anything it asks for.
TEST_P(ShippedScenes, FindEveryAssetTheyAskFor) {
    const engine::Vec2 screen{320, 180};
    engine::Application app(std::make_unique<engine::NullPlatform>(screen),
                            std::make_unique<engine::SdlSoftwareRenderer>(screen));
    RegisterGameScenes(app.scenes());
    // Development scenes join only outside the release preset, so the release case covers the
    // game's own scenes alone.
    if (!Features::Get().isRelease) {
        RegisterDevelopmentScenes(app.scenes());
    }
    for (const std::string& name : app.scenes().SceneNames()) {
        // Opened before the load and anew for each scene, so messages from building are caught and
        // each is blamed on the right scene.
        engine::LogCapture log;
        ASSERT_TRUE(app.scenes().LoadImmediate(name));
        // Two seconds of game time, so assets first requested after the start count too.
        app.Step(120, 1.0f / 60.0f);
        for (const engine::LogCapture::Entry& entry : log.entries()) {
            // Does not stop the test, so one run reports all the missing assets it meets, whereas
            // a failed load ends it at once.
            EXPECT_EQ(entry.message.find("Missing asset"), std::string::npos)
                << name << ": " << entry.message;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Presets, ShippedScenes,
                         ::testing::Values(PresetCase{"Release", &Features::RELEASE},
                                           PresetCase{"Debug", &Features::DEBUG}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quorvale
