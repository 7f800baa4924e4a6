#pragma once

#include "game/level/LevelFixture.h"

#include "engine/scene/Transform.h"
#include "game/creatures/monsters/MonsterClasses.h"
#include "game/creatures/monsters/MonsterCreature.h"
#include "game/creatures/player/PlayerCreature.h"
#include "game/level/LevelAssets.h"
#include "game/level/SurvivalModeSeam.h"
#include "game/survival/SurvivalModeManager.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace quorvale::testing {

// A hero for the monsters to hunt: a body and a box, health enough for any fight, and no will of
// its own. The level takes only a player creature for its hero.
class HuntedHero : public PlayerCreature {
public:
    static constexpr float MAX_HEALTH = 1000.0f;

    CreatureProperties GetCreatureProperties() override {
        CreatureProperties props;
        props.attackable = true;
        props.maxHealth = MAX_HEALTH;
        return props;
    }
    void AddRequiredComponents() override {
        AddPhysicsBody({.fakeKinematic = true, .extraHeavy = true});
        AddBoxShape({.size = {0.8f, 0.8f}});
    }
    void HandleInput() override {}
    void HandleMovement() override {}
    float CalculateDamageFromAttacker(CreatureController& creature) override {
        return CreatureController::CalculateDamageFromAttacker(creature);
    }
};

// The level with the real monsters, markers, chests, stones and wave manager, hunting a stand-in
// hero. The factory and the level's seam are left as they were found.
class MonsterFixture : public LevelFixture {
protected:
    static constexpr std::array kIds{CreatureId::ZOMBIE_MONSTER,   CreatureId::SPEED_ZOMBIE_MONSTER,
                                     CreatureId::SKELETON_MONSTER, CreatureId::SPIDER_MONSTER,
                                     CreatureId::MONSTER_SPAWNER,  CreatureId::SPAWN,
                                     CreatureId::CHEST_SPAWNER,    CreatureId::CHEST,
                                     CreatureId::DESTROYABLE_STONE};

    MonsterFixture() {
        for (size_t i = 0; i < kIds.size(); ++i) {
            previousClasses_[i] = CreatureSpecification::GetCreatureClass(kIds[i]);
        }
        RegisterMonsterClasses();
        previousSeam_ = SurvivalModeSeam::Install({});
        RegisterSurvivalMode();
    }

    ~MonsterFixture() override {
        SurvivalModeSeam::Install(previousSeam_);
        for (size_t i = 0; i < kIds.size(); ++i) {
            CreatureSpecification::SetCreatureClass(kIds[i], previousClasses_[i]);
        }
    }

    // The level without waves: the hero alone, so that monsters keep their wave-free values.
    void StartWithoutWaves() {
        preset_.survivalModeEnabled = false;
        Start();
    }

    SurvivalModeManager& waves() { return *level().survivalModeManager; }

    template <class T = CreatureController> T& Add(CreatureId id, engine::Vec2 at) {
        CreatureController* created = level().AddCreature(Record(id, at.x, at.y), true);
        EXPECT_NE(created, nullptr) << ToString(id);
        T* typed = dynamic_cast<T*>(created);
        EXPECT_NE(typed, nullptr) << ToString(id);
        return *typed;
    }

    CreatureController& hero() { return *level().player; }

    void PlaceHero(engine::Vec2 at) { hero().transform().SetPosition(at); }

    // Frames of 1/60 s until the condition holds, for at most that many seconds of game time.
    bool StepUntil(const std::function<bool()>& condition, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (condition()) {
                return true;
            }
            app.Step();
        }
        return condition();
    }

    // The same, for conditions that wait for the path-finding worker: each frame also gives the
    // worker a millisecond of wall time, so that a busy machine does not fail the test.
    bool StepUntilAnswered(const std::function<bool()>& condition, int frames = 3000) {
        for (int frame = 0; frame < frames; ++frame) {
            if (condition()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            app.Step();
        }
        return condition();
    }

    void StepSeconds(float seconds) { app.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    ScopedCreatureClass huntedHero_{CreatureId::PLAYER, &CreatureSpecification::Attach<HuntedHero>};

private:
    std::array<CreatureSpecification::CreatureClass, kIds.size()> previousClasses_{};
    SurvivalModeSeam previousSeam_;
};

} // namespace quorvale::testing
