#pragma once

#include "engine/app/LaunchOptions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFixture.h"
#include "game/core/Features.h"
#include "game/creatures/CreatureController.h"
#include "game/creatures/projectiles/ProjectileClasses.h"
#include "game/creatures/projectiles/ProjectileData.h"
#include "game/level/CreatureSpecification.h"
#include "game/level/CreaturesManager.h"
#include "game/level/LevelAssets.h"
#include "game/level/LevelManager.h"
#include "game/persistence/UserData.h"
#include "game/scenes/LevelScene.h"
#include "support/ScopedCreatureClass.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quorvale::testing {

// A target that only stands and takes hits; its health shows what reached it. Like a monster it
// has a hit window, so that a growing blast touching it again and again hurts it once.
class StandInDummy : public CreatureController {
public:
    static constexpr float HIT_COOLDOWN_SECONDS = 0.6f;

    CreatureProperties GetCreatureProperties() override {
        CreatureProperties properties;
        properties.attackable = true;
        properties.maxHealth = 10.0f;
        properties.hitCooldownInSeconds = HIT_COOLDOWN_SECONDS;
        properties.hitSound = assets ? assets->enemyHitAudioSource : nullptr;
        return properties;
    }
    void AddRequiredComponents() override {
        AddPhysicsBody({.fakeKinematic = true, .extraHeavy = true});
        AddBoxShape({.size = {0.8f, 0.8f}});
    }
};

// Whoever launches: a creature with a body, as the hero or a skeleton would be.
class StandInLauncher : public StandInDummy {
public:
    CreatureProperties GetCreatureProperties() override {
        CreatureProperties properties = StandInDummy::GetCreatureProperties();
        properties.immortal = true;
        return properties;
    }
};

// The level scene with its packaged assets and real physics, emptied: each test places its own
// walls, targets and launchers. Dummies are zombies, launchers spawn markers.
class ProjectileFixture : public ::testing::Test {
protected:
    static constexpr int kBlock = 21;
    static constexpr int kWallFront = 2;
    // Tests place everything around this cell, well inside the level's border walls.
    static constexpr int kOrigin = 10;

    ProjectileFixture() {
        Features::SetActive(Features::DEBUG);
        engine::LaunchOptions::Current().dataDirectory = dataDirectory_.path().string();
        UserData::Get().Load();
        RegisterProjectileClasses();
        BuildLevelScene(app.scene());
        level_ = LevelManager::Get();
        level_->Clear();
    }

    ~ProjectileFixture() override {
        engine::LaunchOptions::Current().dataDirectory.reset();
        Features::SetActive(Features::RELEASE);
    }

    LevelManager& level() { return *level_; }
    LevelAssets& assets() { return *LevelAssets::Get(); }

    template <class T = CreatureController>
    T* Add(CreatureId id, engine::Vec2 at, std::shared_ptr<const CreaturePrefs> prefs = nullptr) {
        SerializableCreature record;
        record.id = id;
        record.x = at.x + kOrigin;
        record.y = at.y + kOrigin;
        record.prefs = std::move(prefs);
        return dynamic_cast<T*>(level_->AddCreature(record, true));
    }

    StandInDummy* AddDummy(engine::Vec2 at) { return Add<StandInDummy>(CreatureId::ZOMBIE_MONSTER, at); }
    StandInLauncher* AddLauncher(engine::Vec2 at) { return Add<StandInLauncher>(CreatureId::SPAWN, at); }

    // A launch as the weapons make it: the record at the launcher's position plus the offset,
    // then the launcher's collider registered to be passed through.
    template <class T>
    T* Launch(CreatureId id, CreatureController& launcher, engine::Vec2 offset, float degrees,
              std::vector<CreatureId> targets = {CreatureId::ZOMBIE_MONSTER},
              MagicType magicType = MagicType::PLAYER, float damage = 1.0f) {
        auto data = std::make_shared<ProjectileData>();
        data->summoner = &launcher;
        data->flyingDirectionDegrees = degrees;
        data->initialAttackDamage = damage;
        data->creaturesToAttack = std::move(targets);
        data->magicType = magicType;
        T* projectile = Add<T>(id, At(launcher) + offset, data);
        if (projectile != nullptr && launcher.defaultCollider) {
            projectile->AddColliderToIgnore(*launcher.defaultCollider);
        }
        return projectile;
    }

    void Wall(int id, int x, int fromY, int toY) {
        for (int y = fromY; y <= toY; ++y) {
            level_->AddTile({id, x + kOrigin, y + kOrigin});
        }
    }

    // Where a creature is, from the origin of the test.
    static engine::Vec2 At(const CreatureController& creature) {
        return creature.transform().position().xy() - engine::Vec2{kOrigin, kOrigin};
    }

    void StepSeconds(float seconds) { app.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    quorvale::testing::TemporaryDirectory dataDirectory_;
    ScopedCreatureClass dummy_{CreatureId::ZOMBIE_MONSTER, &CreatureSpecification::Attach<StandInDummy>};
    ScopedCreatureClass launcher_{CreatureId::SPAWN, &CreatureSpecification::Attach<StandInLauncher>};
    // Last, so that the scene goes before the classes of its creatures.
    engine::testing::HeadlessApp app;

private:
    LevelManager* level_ = nullptr;
};

} // namespace quorvale::testing
