/*
 * Runs the arena with a fixed seed until projectiles, a magic burst and a smoking dead target are
 * visible in the same frame. Look counts them by walking the scene's objects; the test steps and
 * counts in turn, then goes a little further, counts again and saves a picture. The debug preset
 * and the data folder are process-wide, so they are set before the application exists and put back
 * once it is gone.
 */
#include "engine/app/Application.h"
#include "engine/app/LaunchOptions.h"
#include "engine/core/Random.h"
#include "engine/render/backend_sdl_renderers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/Features.h"
#include "game/creatures/monsters/MonsterClasses.h"
#include "game/creatures/projectiles/MagicProjectile.h"
#include "game/creatures/projectiles/ProjectileClasses.h"
#include "game/creatures/projectiles/ProjectileCreature.h"
#include "game/level/LevelAssets.h"
#include "game/persistence/UserData.h"
#include "game/scenes/dev/Arena.h"
#include "game/scenes/dev/ArenaTarget.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace quorvale {
namespace {

constexpr int kFramesIntoTheBurst = 6;

struct Fight {
    int flying = 0;
    int bursts = 0;
    int smokeDeaths = 0;
};

// Needs a loaded scene, because the LevelAssets instance is used without a check.
Fight Look(const engine::Scene& scene) {
    const auto smoke = LevelAssets::Get()->smokeAnimator;
    Fight fight;
    for (engine::GameObject* object : scene.AllObjects()) {
        if (const auto* projectile = object->GetComponent<ProjectileCreature>()) {
            // A projectile that has already hit something no longer counts as flying, even if its
            // flag is still set.
            fight.flying += projectile->flying && !projectile->hitObject ? 1 : 0;
            // An explosion whose sprite is missing or switched off is not in the picture, so it
            // does not count.
            const bool shown = projectile->spriteView && projectile->spriteView->enabled();
            fight.bursts += dynamic_cast<const MagicProjectile*>(projectile) != nullptr &&
                                    projectile->state.exploding && shown
                                ? 1
                                : 0;
        }
        if (const auto* target = object->GetComponent<ArenaTarget>()) {
            // Comparing the controller with the shared smoke animator tells smoke from any other
            // animation. The pointers are tested first, as a target may lack them.
            const bool smoking = target->animator && target->animator->controller() == smoke &&
                                 target->spriteView && target->spriteView->enabled();
            fight.smokeDeaths += target->state.dead && smoking ? 1 : 0;
        }
    }
    return fight;
}

// The Arena runs on its own and shows everything at once within a few seconds: projectiles in
// the air, a magic burst and a target dying in smoke. The frame is kept for a look.
TEST(ArenaScene, ShowsProjectilesABurstAndASmokeDeathMidFight) {
    quorvale::testing::TemporaryDirectory dataDirectory;
    engine::LaunchOptions::Current().dataDirectory = dataDirectory.path().string();
    Features::SetActive(Features::DEBUG);
    UserData::Get().Load();
    engine::Random::SetProcessSeed(1);
    const engine::Vec2 screen{1280, 720};
    {
        engine::Application app(std::make_unique<engine::NullPlatform>(screen),
                                std::make_unique<engine::SdlSoftwareRenderer>(screen));
        // Registers the classes before the arena loads, and the arena as the only scene.
        RegisterProjectileClasses();
        RegisterMonsterClasses();
        app.scenes().Register(kArenaSceneName, BuildArenaScene);
        ASSERT_TRUE(app.scenes().LoadImmediate(kArenaSceneName));
        bool seen = false;
        // Gives up after 480 frames, eight seconds. Look starts from zero each time, so all three
        // sights must fall in one frame; they do not add up over several.
        for (int frame = 0; frame < 60 * 8 && !seen; ++frame) {
            app.Step(1, 1.0f / 60.0f);
            const Fight fight = Look(app.scenes().active());
            seen = fight.flying >= 2 && fight.bursts >= 1 && fight.smokeDeaths >= 1;
        }
        // Does not end the test, so a picture is saved even when the moment never came.
        EXPECT_TRUE(seen);
        // A few frames on, the blast has grown out of its first flash.
        app.Step(kFramesIntoTheBurst, 1.0f / 60.0f);
        const Fight later = Look(app.scenes().active());
        // The burst and the smoke must outlast these 6 / 60 = 0.1 s; flying projectiles are no
        // longer asked for, as they may have landed.
        EXPECT_GE(later.bursts, 1);
        EXPECT_GE(later.smokeDeaths, 1);
        // The process id keeps test processes that run side by side from overwriting each other's
        // picture.
        const std::filesystem::path shot =
            std::filesystem::path(::testing::TempDir()) / ("arena_" + std::to_string(getpid()) + ".png");
        EXPECT_TRUE(app.renderer().SaveScreenshot(shot.string()));
        std::printf("Arena mid-fight: %s\n", shot.string().c_str());
    }
    engine::LaunchOptions::Current().dataDirectory.reset();
    Features::SetActive(Features::RELEASE);
}

} // namespace
} // namespace quorvale
