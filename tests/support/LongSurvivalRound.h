#pragma once

#include "engine/app/LaunchOptions.h"
#include "engine/core/Random.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFixture.h"
#include "game/core/Features.h"
#include "game/creatures/CreatureController.h"
#include "game/creatures/player/PlayerCreature.h"
#include "game/level/CreatureSpecification.h"
#include "game/level/CreaturesManager.h"
#include "game/level/LevelManager.h"
#include "game/level/SurvivalModeSeam.h"
#include "game/pathfinding/PathfindingEngine.h"
#include "game/persistence/UserData.h"
#include "game/scenes/CreatureClasses.h"
#include "game/scenes/LevelScene.h"
#include "game/survival/SurvivalModeManager.h"
#include "support/ScopedCreatureClass.h"
#include "support/TemporaryDirectory.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

namespace quorvale::testing {

// An invincible hero that slays every monster that touches it while it walks circles round the
// middle of the map, as a player would: the waves come, are cleared and grow. The circle keeps
// clear of the trees and the hero cannot be shoved off it, so it never wedges itself; it walks
// slower than any monster, so that the last one of a wave catches up with it.
class SlayingHero : public PlayerCreature {
public:
    static constexpr engine::Vec2 CENTRE{13.0f, 13.0f};
    static constexpr float RADIUS = 1.5f;
    static constexpr float REACH = 1.2f;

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
        engine::Vec2 out = transform().position().xy() - CENTRE;
        // The spawn marker is the centre itself, where the circle gives no way out.
        if (out.Magnitude() < 0.01f) {
            out = {0.01f, 0.0f};
        }
        const float distance = out.Magnitude();
        const engine::Vec2 along{-out.y / distance, out.x / distance};
        return along + out * ((RADIUS - distance) / distance);
    }
    // A sword's reach as well as a touch, as a player strikes: a monster that makes for the middle
    // of the circle is struck from it too.
    void FixedUpdate() override {
        PlayerCreature::FixedUpdate();
        LevelManager* level = levelManager.get();
        if (level == nullptr || level->creaturesManager == nullptr) {
            return;
        }
        const engine::Vec2 at = transform().position().xy();
        for (const engine::Weak<CreatureController>& listed : level->creaturesManager->creatures) {
            CreatureController* creature = listed.get();
            if (creature != nullptr && creature != this &&
                (creature->transform().position().xy() - at).Magnitude() < REACH) {
                AttackIfIsEnemy(*creature, {});
            }
        }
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

// A survival round on GRASSLAND with the slaying hero, path answers at fixed steps and one seed:
// the same round every run, however busy the machine. Frames of 0.05 s.
class LongSurvivalRound {
public:
    static constexpr float FRAME_SECONDS = 1.0f / 20.0f;
    static constexpr int FRAMES = 20 * 60 * 20;

    explicit LongSurvivalRound(uint64_t seed) {
        engine::Random::SetProcessSeed(seed);
        PathfindingEngine::SetAnswersInline(true);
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
        BuildLevelScene(app_.scene());
    }

    ~LongSurvivalRound() {
        PathfindingEngine::SetAnswersInline(false);
        SurvivalModeSeam::Install(previousSeam_);
        engine::LaunchOptions::Current().dataDirectory.reset();
    }

    LongSurvivalRound(const LongSurvivalRound&) = delete;
    LongSurvivalRound& operator=(const LongSurvivalRound&) = delete;

    void Step() { app_.Step(); }
    engine::Scene& scene() { return app_.scene(); }
    LevelManager& level() { return *LevelManager::Get(); }
    const SurvivalModeManager& waves() { return *level().survivalModeManager.get(); }

private:
    TemporaryDirectory dataDirectory_;
    SurvivalModeSeam previousSeam_;
    // Made after the game's classes are registered, which would replace it.
    std::unique_ptr<ScopedCreatureClass> hero_;
    std::array<std::unique_ptr<ScopedCreatureClass>, 7> coins_;
    engine::testing::HeadlessApp app_{FRAME_SECONDS};
};

} // namespace quorvale::testing
