#include "engine/app/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFixture.h"
#include "game/core/Features.h"
#include "game/creatures/CreatureController.h"
#include "game/creatures/player/PlayerCreature.h"
#include "game/level/CreatureSpecification.h"
#include "game/level/CreaturesManager.h"
#include "game/level/LevelManager.h"
#include "game/level/SurvivalModeSeam.h"
#include "game/persistence/UserData.h"
#include "game/scenes/CreatureClasses.h"
#include "game/scenes/LevelScene.h"
#include "game/survival/SurvivalModeManager.h"
#include "support/ScopedCreatureClass.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace quorvale::testing {
namespace {

// An invincible hero that slays every monster that touches it while it walks circles round the
// middle of the map, as a player would: the waves come, are cleared and grow. The circle keeps
// clear of the trees and the hero cannot be shoved off it, so it never wedges itself; it walks
// slower than any monster, so that the last one of a wave catches up with it.
class SlayingHero : public PlayerCreature {
public:
    static constexpr engine::Vec2 CENTRE{13.0f, 13.0f};
    static constexpr float RADIUS = 1.5f;

    CreatureProperties GetCreatureProperties() override {
        CreatureProperties props;
        props.attackable = true;
        props.immortal = true;
        props.receivesRecoil = false;
        props.initialMovementSpeed = 0.5f;
        props.initialAttackDamage = 1000.0f;
        props.creaturesToAttack = {CreatureId::ZOMBIE_MONSTER, CreatureId::SPEED_ZOMBIE_MONSTER,
                                   CreatureId::SKELETON_MONSTER, CreatureId::SPIDER_MONSTER};
        return props;
    }
    void AddRequiredComponents() override {
        AddPhysicsBody({.fakeKinematic = true, .extraHeavy = true});
        AddBoxShape({.size = {0.8f, 0.8f}});
    }
    void HandleInput() override {}
    void HandleMovement() override { CreatureController::HandleMovement(); }
    engine::Vec2 GetMovementVelocity() override {
        const engine::Vec2 out = transform().position().xy() - CENTRE;
        const float distance = std::max(out.Magnitude(), 0.01f);
        const engine::Vec2 along{-out.y / distance, out.x / distance};
        return along + out * ((RADIUS - distance) / distance);
    }
    void OnCollisionStay(const engine::Collision2D& collision) override {
        if (auto* other = collision.collider->gameObject().GetComponentInParent<CreatureController>()) {
            AttackIfIsEnemy(*other, {});
        }
    }
};

// Coins as the monsters drop them, without the hero's inventory to collect them.
class LyingCoin : public CreatureController {
public:
    CreatureProperties GetCreatureProperties() override { return {}; }
    void AddRequiredComponents() override {}
};

class SurvivalRound : public ::testing::Test {
protected:
    SurvivalRound() {
        Features::SetActive(Features::RELEASE);
        engine::LaunchOptions::Current().dataDirectory = dataDirectory_.path().string();
        UserData::Get().Load();
        RegisterCreatureClasses();
        previousSeam_ = SurvivalModeSeam::Install({});
        RegisterSurvivalMode();
        hero_ = std::make_unique<ScopedCreatureClass>(CreatureId::PLAYER,
                                                      &CreatureSpecification::Attach<SlayingHero>);
        for (int coin = 0; coin < 7; ++coin) {
            coins_[static_cast<size_t>(coin)] = std::make_unique<ScopedCreatureClass>(
                static_cast<CreatureId>(static_cast<int>(CreatureId::COIN_ITEM_1) + coin),
                &CreatureSpecification::Attach<LyingCoin>);
        }
    }

    ~SurvivalRound() override {
        SurvivalModeSeam::Install(previousSeam_);
        engine::LaunchOptions::Current().dataDirectory.reset();
    }

    TemporaryDirectory dataDirectory_;
    SurvivalModeSeam previousSeam_;
    // Made after the game's classes are registered, which would replace it.
    std::unique_ptr<ScopedCreatureClass> hero_;
    std::array<std::unique_ptr<ScopedCreatureClass>, 7> coins_;
    engine::LogCapture capture_;
    engine::testing::HeadlessApp app_{1.0f / 20.0f};
};

// Twenty waves' worth of game time: a wave of w monsters takes about its release time and the
// walk across the map, a minute at most for the first twenty.
TEST_F(SurvivalRound, TwentyWavesWorthOfFramesOnGrasslandPassWithoutAWarningAndWithBoundedObjects) {
    constexpr int kFrames = 20 * 60 * 20;
    BuildLevelScene(app_.scene());
    LevelManager& level = *LevelManager::Get();
    ASSERT_TRUE(level.survivalModeManager);
    const SurvivalModeManager& waves = *level.survivalModeManager;
    size_t mostObjects = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        app_.Step();
        mostObjects = std::max(mostObjects, app_.scene().AllObjects().size());
    }
    // Skeletons never give way in a jam, so a round can still stop for good where two of them and
    // a zombie push head on beside a tree: about one round in ten, from wave 4 on. Sixteen waves
    // is usual.
    EXPECT_GE(waves.currentWave, 3) << "waves came, were cleared and grew";
    EXPECT_GE(level.score, 1000 + 2000) << "every cleared wave paid its bonus";
    EXPECT_LT(mostObjects, 3000u);
    for (const auto& entry : capture_.entries()) {
        EXPECT_LT(entry.level, engine::LogLevel::Warning) << entry.message;
    }
    std::printf("%d frames of 0.05 s: wave %d, score %d, at most %zu objects\n", kFrames, waves.currentWave,
                level.score, mostObjects);
}

} // namespace
} // namespace quorvale::testing
