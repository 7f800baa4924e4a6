/*
 * Renders the level under comfort settings and compares screenshots with committed pictures. Each
 * test applies its settings, fixes the random seed, opens the level and brings it into a known
 * state; ExpectPicture then hides unrelated root objects, draws a frame and compares it. The
 * settings live in process-wide objects, so the fixture's destructor puts them back.
 */
#include "LevelSceneFixture.h"
#include "support/GoldenImage.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/backend_sdl_renderers.h"
#include "game/core/CreatureId.h"
#include "game/level/CreaturesManager.h"
#include "game/level/SerializableCreature.h"
#include "game/scenes/LevelControlsLayout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <string>

namespace quorvale {
namespace {

namespace fs = std::filesystem;

const fs::path kGoldenDir = fs::path(QUORVALE_SOURCE_DIR) / "tests/game/scenes/golden";
constexpr engine::Vec2 kPhone{2340, 1080};

// `name` also selects the golden file: notch_left is compared with comfort_notch_left.png, so
// renaming a shot means renaming its picture. The insets run left, top, right, bottom.
struct ComfortShot {
    const char* name;
    engine::ScreenInsets notch;
    ControlSize size = ControlSize::NORMAL;
    bool leftHanded = false;
};

void PrintTo(const ComfortShot& shot, std::ostream* out) {
    *out << shot.name;
}

class ComfortGolden : public LevelSceneFixture {
protected:
    // Drawing in software keeps the pixels independent of the graphics driver.
    ComfortGolden() : LevelSceneFixture(kPhone, std::make_unique<engine::SdlSoftwareRenderer>(kPhone)) {}
    ~ComfortGolden() override {
        engine::LaunchOptions::Current().safeArea = {};
        UserData::Get().SaveControlSize(ControlSize::NORMAL);
        UserData::Get().SaveReadableCrowds(false);
    }

    // Root objects other than the camera and those named in `shown` are switched off and stay off,
    // so this call belongs at the end of a test.
    void ExpectPicture(const std::string& golden, std::initializer_list<const char*> shown) {
        for (engine::Transform* root : app_.scenes().active().roots()) {
            const std::string& name = root->gameObject().name();
            bool show = name == kCameraObjectName;
            for (const char* other : shown) {
                show = show || name == other;
            }
            root->gameObject().SetActive(show);
        }
        // The new visibility shows up in the picture only after another frame.
        Step();
        const fs::path shot = testing::TemporaryScreenshotPath(golden);
        ASSERT_TRUE(app_.renderer().SaveScreenshot(shot.string()));
        EXPECT_TRUE(testing::MatchesGoldenImage(shot, kGoldenDir / (golden + ".png")));
    }
};

class ComfortInterfaceGolden : public ComfortGolden, public ::testing::WithParamInterface<ComfortShot> {};

// The whole interface with every item in hand, under a simulated notch or at another size.
TEST_P(ComfortInterfaceGolden, MatchesTheCommittedPicture) {
    // Insets, size and seed are set before the level opens, so that it is built with them.
    engine::LaunchOptions::Current().safeArea = GetParam().notch;
    UserData::Get().SaveControlSize(GetParam().size);
    engine::Random::SetProcessSeed(1);
    OpenLevel(GetParam().leftHanded);
    Hero().inventory.ChangeAmount(CreatureId::BOMB_ITEM, 3);
    Hero().inventory.ChangeAmount(CreatureId::MINE_ITEM, 2);
    Hero().inventory.ChangeAmount(CreatureId::DESTROYABLE_STONE_ITEM, 1);
    LevelManager::Get()->score = 12345;
    Hero().inventory.IncreaseCoins(250);
    Step(3);
    ExpectPicture(std::string("comfort_") + GetParam().name, {kLevelControlsCanvasName, "Canvas"});
}

INSTANTIATE_TEST_SUITE_P(Settings, ComfortInterfaceGolden,
                         ::testing::Values(ComfortShot{"notch_left", {120, 0, 0, 0}},
                                           ComfortShot{"notch_right", {0, 0, 120, 0}, {}, true},
                                           ComfortShot{"notch_top", {0, 90, 0, 0}},
                                           ComfortShot{"notch_bottom", {0, 0, 0, 60}},
                                           ComfortShot{"controls_small", {}, ControlSize::SMALL},
                                           ComfortShot{"controls_large", {}, ControlSize::LARGE, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A zombie over the hero, mid-swing and facing it: the hero's outline and ground ring, and the
// zombie's warning glow. Time stands still so that the picture is the same every run.
TEST_F(ComfortGolden, ReadableCrowdMatchesTheCommittedPicture) {
    UserData::Get().SaveReadableCrowds(true);
    engine::Random::SetProcessSeed(1);
    OpenLevel();
    const engine::Vec3 at = Hero().transform().position();
    CreatureController* zombie = LevelManager::Get()->creaturesManager->Add(
        SerializableCreature{CreatureId::ZOMBIE_MONSTER, at.x + 0.5f, at.y + 0.3f, nullptr}, true);
    ASSERT_NE(zombie, nullptr);
    zombie->animator->SetTrigger("attack");
    // These frames let the animator take up the trigger while time still runs; after the stop
    // below the swing no longer advances.
    Step(2);
    engine::Time::SetTimeScale(0.0f);
    // Where and which way it faces hangs on when its first path arrives from the worker thread.
    zombie->transform().SetPosition({at.x + 0.5f, at.y + 0.3f, at.z});
    // The zombie stands 0.5 to the right of the hero, so -1 along x turns it towards the hero.
    zombie->animator->SetFloat("lastXVelocity", -1.0f);
    zombie->animator->SetFloat("lastYVelocity", 0.0f);
    // With time stopped, this frame applies the position and facing without moving the swing on.
    Step();
    // The warning glow belongs to the swing, so without an attack the picture would lack what it
    // is meant to show.
    ASSERT_TRUE(zombie->IsAttacking());
    ExpectPicture("comfort_readable_crowd", {LevelManager::OBJECT_NAME});
    engine::Time::SetTimeScale(1.0f);
}

} // namespace
} // namespace quorvale
