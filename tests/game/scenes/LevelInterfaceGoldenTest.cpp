#include "LevelSceneFixture.h"
#include "support/GoldenImage.h"

#include "engine/core/Random.h"
#include "engine/render/backend_sdl_renderers.h"
#include "game/core/CreatureId.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace quorvale {
namespace {

namespace fs = std::filesystem;

const fs::path kGoldenDir = fs::path(QUORVALE_SOURCE_DIR) / "tests/game/scenes/golden";

struct ControlsShot {
    const char* name;
    engine::Vec2 screen;
    bool leftHanded;
};

// The controls alone, over the camera's sea, with every item in hand: the rest of the level
// changes with the level and its interface, the controls only with themselves.
class LevelControlsGolden : public LevelSceneFixture, public ::testing::WithParamInterface<ControlsShot> {
protected:
    LevelControlsGolden()
        : LevelSceneFixture(GetParam().screen,
                            std::make_unique<engine::SdlSoftwareRenderer>(GetParam().screen)) {}
};

TEST_P(LevelControlsGolden, MatchesTheCommittedPicture) {
    engine::Random::SetProcessSeed(1);
    OpenLevel(GetParam().leftHanded);
    Hero().inventory.ChangeAmount(CreatureId::BOMB_ITEM, 3);
    Hero().inventory.ChangeAmount(CreatureId::MINE_ITEM, 2);
    Hero().inventory.ChangeAmount(CreatureId::DESTROYABLE_STONE_ITEM, 1);
    Step(2);
    for (engine::Transform* root : app_.scenes().active().roots()) {
        const std::string& name = root->gameObject().name();
        root->gameObject().SetActive(name == kCameraObjectName || name == "ControlsCanvas");
    }
    Step();
    const fs::path shot = fs::path(::testing::TempDir()) / (std::string("controls_") + GetParam().name + "_" +
                                                            std::to_string(getpid()) + ".png");
    ASSERT_TRUE(app_.renderer().SaveScreenshot(shot.string()));
    EXPECT_TRUE(testing::MatchesGoldenImage(
        shot, kGoldenDir / (std::string("level_controls_") + GetParam().name + ".png")));
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelControlsGolden,
                         ::testing::Values(ControlsShot{"720p_right", {1280, 720}, false},
                                           ControlsShot{"720p_left", {1280, 720}, true},
                                           ControlsShot{"phone_right", {2340, 1080}, false},
                                           ControlsShot{"phone_left", {2340, 1080}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quorvale
