#include "LevelSceneFixture.h"
#include "support/GoldenImage.h"

#include "engine/core/Random.h"
#include "engine/render/backend_sdl_renderers.h"
#include "game/core/CreatureId.h"
#include "game/scenes/LevelControlsLayout.h"
#include "game/ui/level/OverlayTextsManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <string>

namespace quorvale {
namespace {

namespace fs = std::filesystem;

const fs::path kGoldenDir = fs::path(QUORVALE_SOURCE_DIR) / "tests/game/scenes/golden";

struct InterfaceShot {
    const char* name;
    engine::Vec2 screen;
    bool leftHanded;
};

void PrintTo(const InterfaceShot& shot, std::ostream* out) {
    *out << shot.name;
}

// The level's interface over the camera's sea, with every item in hand: the arena and its
// creatures change with the level, the interface only with itself.
class LevelInterfaceGolden : public LevelSceneFixture, public ::testing::WithParamInterface<InterfaceShot> {
protected:
    LevelInterfaceGolden()
        : LevelSceneFixture(GetParam().screen,
                            std::make_unique<engine::SdlSoftwareRenderer>(GetParam().screen)) {}

    void OpenWithItems() {
        engine::Random::SetProcessSeed(1);
        OpenLevel(GetParam().leftHanded);
        Hero().inventory.ChangeAmount(CreatureId::BOMB_ITEM, 3);
        Hero().inventory.ChangeAmount(CreatureId::MINE_ITEM, 2);
        Hero().inventory.ChangeAmount(CreatureId::DESTROYABLE_STONE_ITEM, 1);
    }

    // Shows only the camera and the named canvases for one frame and compares the picture.
    void ExpectPicture(const std::string& golden, std::initializer_list<const char*> canvases) {
        for (engine::Transform* root : app_.scenes().active().roots()) {
            const std::string& name = root->gameObject().name();
            bool shown = name == kCameraObjectName;
            for (const char* canvas : canvases) {
                shown = shown || name == canvas;
            }
            root->gameObject().SetActive(shown);
        }
        Step();
        const fs::path shot = testing::TemporaryScreenshotPath(golden);
        ASSERT_TRUE(app_.renderer().SaveScreenshot(shot.string()));
        EXPECT_TRUE(testing::MatchesGoldenImage(shot, kGoldenDir / (golden + ".png")));
    }
};

TEST_P(LevelInterfaceGolden, ControlsMatchTheCommittedPicture) {
    OpenWithItems();
    Step(2);
    ExpectPicture(std::string("level_controls_") + GetParam().name, {kLevelControlsCanvasName});
}

// The whole interface in the middle of a round: a heart half gone, the weapon cooling down, the
// supermode charging on the right hand and running on the left, the wave's text rising.
TEST_P(LevelInterfaceGolden, WholeInterfaceMatchesTheCommittedPicture) {
    OpenWithItems();
    LevelManager* level = LevelManager::Get();
    level->score = 12345;
    Hero().inventory.IncreaseCoins(250);
    Hero().state.health = Hero().props.maxHealth - 0.5f;
    if (GetParam().leftHanded) {
        Hero().state.supermode = true;
        Hero().state.supermodeProgress = 0.3f;
    } else {
        Hero().state.supermodeLoadingProgress = 0.6f;
    }
    OverlayTextsManager::Get()->DisplayText("WAVE 3");
    Step(10);
    Hero().state.attackCooldownProgress = 0.4f;
    Step();
    ExpectPicture(std::string("level_interface_") + GetParam().name, {kLevelControlsCanvasName, "Canvas"});
}

// The dialogs, the same for either hand, at their fullest: a new highscore with the longest texts.
class LevelDialogsGolden : public LevelInterfaceGolden {};

TEST_P(LevelDialogsGolden, MatchTheCommittedPictures) {
    UserData::Get().FinishRound(UserData::Get().selectedMap, 0, 500);
    OpenWithItems();
    LevelManager* level = LevelManager::Get();
    level->PauseGame();
    Step(2);
    ExpectPicture(std::string("level_pause_dialog_") + GetParam().name, {kLevelControlsCanvasName, "Canvas"});
    for (engine::Transform* root : app_.scenes().active().roots()) {
        root->gameObject().SetActive(true);
    }
    level->ContinueGame();
    level->score = 12345;
    Hero().inventory.IncreaseCoins(1500);
    level->OnGameOver();
    Step(90);
    ExpectPicture(std::string("level_game_over_dialog_") + GetParam().name,
                  {kLevelControlsCanvasName, "Canvas"});
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelInterfaceGolden,
                         ::testing::Values(InterfaceShot{"720p_right", {1280, 720}, false},
                                           InterfaceShot{"720p_left", {1280, 720}, true},
                                           InterfaceShot{"phone_right", {2340, 1080}, false},
                                           InterfaceShot{"phone_left", {2340, 1080}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Screens, LevelDialogsGolden,
                         ::testing::Values(InterfaceShot{"720p_right", {1280, 720}, false},
                                           InterfaceShot{"phone_right", {2340, 1080}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quorvale
