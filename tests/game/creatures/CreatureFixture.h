/*
 * Gives the creature tests a scripted creature and a level to put it in. A test fills the static
 * hooks of TestCreature, starts the level with its asset holder and spawns by id; the class bound
 * to that id then takes its properties, parts and loot from the hooks. The hooks outlive a single
 * test, so the fixture's constructor sets them back to an attackable walker without loot of its
 * own.
 */
#pragma once

#include "game/level/LevelFixture.h"

#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Texture.h"
#include "game/creatures/CreatureController.h"
#include "game/level/LevelAssets.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorvale::testing {

// A creature kind of the tests: its properties, its parts and its loot are set by the test
// before it is made.
class TestCreature : public CreatureController {
public:
    static inline CreatureProperties nextProperties;
    static inline std::function<void(TestCreature&)> nextAssembly;
    static inline std::optional<std::vector<CreatureId>> nextLoot;

    // Copied at construction, so a later change of nextLoot leaves this creature alone.
    std::optional<std::vector<CreatureId>> loot = nextLoot;
    engine::Vec2 wantedVelocity;
    int inputCalls = 0;

    CreatureProperties GetCreatureProperties() override { return nextProperties; }
    void AddRequiredComponents() override { nextAssembly(*this); }
    std::optional<std::vector<CreatureId>> GetLootItems() override { return loot; }
    engine::Vec2 GetMovementVelocity() override { return wantedVelocity; }
    void HandleInput() override { ++inputCalls; }

    // A blast hurts what it catches, as bombs do.
    void OnTriggerEnter(engine::Collider2D& other) override {
        // The collider may sit on a child object, so the creature is looked up through the
        // parents. The last check below keeps a blast from hurting its own source.
        auto* victim = other.gameObject().GetComponentInParent<CreatureController>();
        if (state.exploding && victim != nullptr && victim != this) {
            AttackIfIsEnemy(*victim, {.triggerAnimation = true});
        }
    }
};

// A level with its asset holder, where the ids ZOMBIE_MONSTER, SPIDER_MONSTER, BOMB, COIN_ITEM_1
// and COIN_ITEM_2 make test creatures.
class CreatureFixture : public LevelFixture {
protected:
    CreatureFixture() {
        TestCreature::nextProperties = Attackable();
        TestCreature::nextAssembly = Walker;
        TestCreature::nextLoot.reset();
    }

    static CreatureProperties Attackable() {
        CreatureProperties props;
        props.attackable = true;
        return props;
    }

    // A 16 x 24 pixel sprite, a dynamic body and a unit box.
    static void Walker(TestCreature& creature) {
        creature.AddSprite(engine::Texture::Solid(16, 24, engine::Texture::Pack(255, 255, 255)),
                           SortingLayerId::GAME_ELEMENTS, false);
        creature.AddPhysicsBody({});
        creature.AddBoxShape();
    }

    // A text that does not parse fails the test with the parser's message but does not stop it,
    // and the caller then gets null.
    static std::shared_ptr<const engine::AnimatorController> Controller(const std::string& text) {
        std::string error;
        auto controller = engine::AnimatorController::ParseText(text, error);
        EXPECT_TRUE(controller) << error;
        return controller;
    }

    static std::shared_ptr<const engine::AnimatorController> OneState(const std::string& name) {
        // The name goes into the JSON unescaped, so it must hold no quotes or backslashes.
        return Controller(R"({"states": [{"name": ")" + name + R"("}]})");
    }

    // The holder is placed in the scene and filled before Start(). Call this once per test and
    // before the first Spawn, which needs the running level. One clip serves all three sounds.
    LevelAssets& StartWithAssets() {
        auto& holder = app.scene().CreateGameObject(LevelAssets::OBJECT_NAME).AddComponent<LevelAssets>();
        auto clip = std::make_shared<engine::AudioClip>("beep", std::vector<int16_t>(4410, 1000));
        holder.lootSound = clip;
        holder.explosionSound = clip;
        holder.enemyHitSound = clip;
        holder.smokeAnimator = OneState("smoke");
        holder.explosionAnimator = OneState("explosion");
        holder.flickeringAnimator = OneState("flickering");
        Start();
        return holder;
    }

    // The id has to be bound to TestCreature or a class derived from it, because the result of the
    // cast is dereferenced. The properties stay in the hook until something replaces them.
    TestCreature& Spawn(CreatureId id, engine::Vec2 at, const CreatureProperties& props) {
        TestCreature::nextProperties = props;
        CreatureController* created = level().AddCreature(Record(id, at.x, at.y), true);
        EXPECT_NE(created, nullptr);
        return *dynamic_cast<TestCreature*>(created);
    }

    // Overwrites nextProperties with plain attackable ones, so values a test put there by hand are
    // lost.
    TestCreature& Spawn(CreatureId id, engine::Vec2 at) { return Spawn(id, at, Attackable()); }

    static CreatureProperties Attacking(CreatureId target, float damage, float recoil = 0.0f) {
        CreatureProperties props = Attackable();
        props.creaturesToAttack = {target};
        props.initialAttackDamage = damage;
        props.initialAttackRecoilIntensity = recoil;
        return props;
    }

    // Frames of 1/60 s for about that many seconds of game time.
    void StepSeconds(float seconds) { app.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // The bindings last as long as the fixture. The one named hearts_ covers COIN_ITEM_2, which
    // leaves HEART_ITEM free for the real item class.
    ScopedCreatureClass victims_{CreatureId::ZOMBIE_MONSTER, &CreatureSpecification::Attach<TestCreature>};
    ScopedCreatureClass attackers_{CreatureId::SPIDER_MONSTER, &CreatureSpecification::Attach<TestCreature>};
    ScopedCreatureClass bombs_{CreatureId::BOMB, &CreatureSpecification::Attach<TestCreature>};
    ScopedCreatureClass coins_{CreatureId::COIN_ITEM_1, &CreatureSpecification::Attach<TestCreature>};
    ScopedCreatureClass hearts_{CreatureId::COIN_ITEM_2, &CreatureSpecification::Attach<TestCreature>};
};

} // namespace quorvale::testing
