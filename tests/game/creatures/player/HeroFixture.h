#pragma once

#include "game/creatures/CreatureFixture.h"

#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/creatures/player/BombCreature.h"
#include "game/creatures/player/BombItem.h"
#include "game/creatures/player/CoinItem.h"
#include "game/creatures/player/DestroyableStoneItem.h"
#include "game/creatures/player/HeartItem.h"
#include "game/creatures/player/MineCreature.h"
#include "game/creatures/player/MineItem.h"
#include "game/creatures/player/PlayerCreature.h"
#include "game/creatures/projectiles/ArrowProjectile.h"
#include "game/creatures/projectiles/MagicProjectile.h"
#include "game/creatures/projectiles/ShurikenProjectile.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quorvale::testing {

// A monster of the tests: a body that can be hit, counted as a monster by the test level.
class BodiedMonster : public StandInMonster {
public:
    // Chooses the velocity of monsters made from now on. It is static because the level constructs
    // them and a test cannot pass an argument; those already made keep their own copy.
    static inline engine::Vec2 nextVelocity;
    engine::Vec2 wantedVelocity = nextVelocity;

    CreatureProperties GetCreatureProperties() override {
        CreatureProperties properties = StandInMonster::GetCreatureProperties();
        properties.attackable = true;
        properties.maxHealth = 10.0f;
        properties.hitCooldownInSeconds = 0.6f;
        properties.initialMovementSpeed = 2.0f;
        return properties;
    }
    void AddRequiredComponents() override {
        AddPhysicsBody({});
        AddBoxShape({.size = {0.6f, 0.6f}});
    }
    engine::Vec2 GetMovementVelocity() override { return wantedVelocity; }
};

// A stone block: only its record matters to the hero.
class StandInStone : public CreatureController {
public:
    CreatureProperties GetCreatureProperties() override { return {}; }
    // Without a body or a collider, a stone neither blocks movement nor can be touched by physics.
    void AddRequiredComponents() override {}
};

// The test level with the real hero, items, bombs, mines and projectiles, whose hero animator swings
// the sword box for 0.25 s. The hero stands at kOrigin, facing down.
class HeroFixture : public CreatureFixture {
protected:
    static constexpr int kBlock = 21;
    static constexpr engine::Vec2 kOrigin{10.0f, 10.0f};
    // This size and kSwingSeconds repeat the numbers in the SwingController clip, so they have to
    // be changed together.
    static constexpr engine::Vec2 kSwordBoxSize{1.0f, 0.6f};
    static constexpr float kSwingSeconds = 0.25f;

    HeroFixture() {
        preset_ = Features::DEBUG;
        preset_.logging = true;
        preset_.levelManagingMethod = LevelManagingMethod::BY_RESOURCE;
        Features::SetActive(preset_);
        // The value is static and would otherwise carry over from an earlier test.
        BodiedMonster::nextVelocity = {};
    }

    ~HeroFixture() override {
        // A key left down here would still count as held in the next test.
        for (engine::Key key : held_) {
            engine::Input::Inject(engine::InputEvent::KeyUpEvent(key));
        }
    }

    static std::shared_ptr<const engine::AnimatorController> SwingController() {
        // The sword box lies 0.45 below the hero, matching the way he faces at the start, and is
        // enabled only from 0.05 s to 0.2 s of the swing. The attack state does not loop and
        // returns to idle when its clip has ended, so one trigger gives one swing.
        return Controller(R"({
            "parameters": [{"name": "lastXVelocity", "type": "float"}, {"name": "lastYVelocity", "type": "float"},
                           {"name": "isMoving", "type": "bool"}, {"name": "attack", "type": "trigger"}],
            "clips": {"swing": {"length": 0.25, "tracks": [
                {"path": "PlayerSwordRange", "property": "box.size", "keys": [[0, [1.0, 0.6]]]},
                {"path": "PlayerSwordRange", "property": "box.offset", "keys": [[0, [0, -0.45]]]},
                {"path": "PlayerSwordRange", "property": "collider.enabled", "keys": [[0, false], [0.05, true], [0.2, false]]}]}},
            "defaultState": "idle",
            "states": [{"name": "idle"}, {"name": "attack", "clip": "swing", "tag": "attack", "loop": false}],
            "transitions": [{"from": "*", "to": "attack", "conditions": [{"parameter": "attack", "mode": "if"}]},
                            {"from": "attack", "to": "idle", "exitTime": 1}]})");
    }

    // The hero is placed before its body joins the physics world: a body moved by hand later is
    // pulled back by its own movement step.
    PlayerCreature& StartHero(engine::Vec2 at = kOrigin) {
        // The assets must be complete before Start, which brings the hero into being.
        auto& holder = app.scene().CreateGameObject("LevelAssets").AddComponent<LevelAssets>();
        auto clip = std::make_shared<engine::AudioClip>("beep", std::vector<int16_t>(4410, 1000));
        // The sounds share one short clip, as tests need something playable and not different
        // sounds.
        for (engine::AudioClipPtr* sound :
             {&holder.lootSound, &holder.explosionSound, &holder.enemyHitSound, &holder.swordSound,
              &holder.placeSound, &holder.supermodeSound, &holder.playerHitSound, &holder.playerDeathSound,
              &holder.coinItemSound, &holder.heartItemSound, &holder.collectItemSound}) {
            *sound = clip;
        }
        holder.smokeAnimator = OneState("smoke");
        holder.explosionAnimator = OneState("explosion");
        holder.flickeringAnimator = OneState("flickering");
        holder.ormundHeroAnimator = SwingController();
        Start();
        PlayerCreature& player = *level().player;
        player.transform().SetPosition(at);
        app.Step();
        return player;
    }

    // Valid only once the level has been started, as there is no hero before that.
    PlayerCreature& hero() { return *level().player; }
    LevelAssets& assets() { return *LevelAssets::Get(); }

    template <class T = CreatureController>
    T* Add(CreatureId id, engine::Vec2 at, bool allowDuplicates = true) {
        // The result is null when the creature made for this id is not a T, so the class tied to
        // the id below has to fit the type asked for.
        return dynamic_cast<T*>(level().AddCreature(Record(id, at.x, at.y), allowDuplicates));
    }

    // Selects by class where CountOf selects by id: All<CoinItem> finds coins of each kind
    // together, while CountOf(COIN_ITEM_4) counts a single kind.
    template <class T> std::vector<T*> All() {
        std::vector<T*> found;
        for (const auto& listed : creatures().creatures) {
            CreatureController* creature = listed.get();
            if (auto* kind = dynamic_cast<T*>(creature)) {
                found.push_back(kind);
            }
        }
        return found;
    }

    int CountOf(CreatureId id) {
        int count = 0;
        for (const auto& listed : creatures().creatures) {
            CreatureController* creature = listed.get();
            count += creature->serializable.id == id ? 1 : 0;
        }
        return count;
    }

    void Hold(engine::Key key) {
        engine::Input::Inject(engine::InputEvent::KeyDownEvent(key));
        // Remembered so that the destructor can let go of keys the test does not release itself.
        held_.push_back(key);
    }

    void Release(engine::Key key) {
        engine::Input::Inject(engine::InputEvent::KeyUpEvent(key));
        // Removes each entry for this key, so one release is enough even after holding it twice.
        std::erase(held_, key);
    }

    void Press(engine::Key key) {
        Hold(key);
        // The step between down and up gives the game a frame in which the key is held; the second
        // step lets it notice the release.
        app.Step();
        Release(key);
        app.Step();
    }

    void Wall(int x, int fromY, int toY) {
        // Both ends get a block, so Wall(3, 1, 4) makes four; nothing is placed when toY is below
        // fromY.
        for (int y = fromY; y <= toY; ++y) {
            level().AddTile({kBlock, x, y});
        }
    }

    std::vector<engine::Key> held_;
    ScopedCreatureClass bombs_{CreatureId::BOMB, &CreatureSpecification::Attach<BombCreature>};
    ScopedCreatureClass mines_{CreatureId::MINE, &CreatureSpecification::Attach<MineCreature>};
    ScopedCreatureClass monsters_{CreatureId::ZOMBIE_MONSTER, &CreatureSpecification::Attach<BodiedMonster>};
    ScopedCreatureClass stones_{CreatureId::DESTROYABLE_STONE, &CreatureSpecification::Attach<StandInStone>};
    ScopedCreatureClass arrows_{CreatureId::ARROW_PROJECTILE,
                                &CreatureSpecification::Attach<ArrowProjectile>};
    ScopedCreatureClass shurikens_{CreatureId::SHURIKEN_PROJECTILE,
                                   &CreatureSpecification::Attach<ShurikenProjectile>};
    ScopedCreatureClass magic_{CreatureId::MAGIC_PROJECTILE, &CreatureSpecification::Attach<MagicProjectile>};
    ScopedCreatureClass hearts_{CreatureId::HEART_ITEM, &CreatureSpecification::Attach<HeartItem>};
    ScopedCreatureClass bombItems_{CreatureId::BOMB_ITEM, &CreatureSpecification::Attach<BombItem>};
    ScopedCreatureClass mineItems_{CreatureId::MINE_ITEM, &CreatureSpecification::Attach<MineItem>};
    ScopedCreatureClass stoneItems_{CreatureId::DESTROYABLE_STONE_ITEM,
                                    &CreatureSpecification::Attach<DestroyableStoneItem>};
    ScopedCreatureClass coins1_{CreatureId::COIN_ITEM_1, &CreatureSpecification::Attach<CoinItem>};
    ScopedCreatureClass coins4_{CreatureId::COIN_ITEM_4, &CreatureSpecification::Attach<CoinItem>};
    ScopedCreatureClass coins7_{CreatureId::COIN_ITEM_7, &CreatureSpecification::Attach<CoinItem>};
};

} // namespace quorvale::testing
