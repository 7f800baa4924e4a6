/*
 * Spawns projectiles through the level on a timed loop that never ends by itself. Initialisation
 * starts the Fire routine, which calls Launch for each shot. Launch wraps the damage and recoil
 * from the creature's state, and the target list from its properties, in a ProjectileData and
 * hands that to the level inside a creature record. The level makes the projectile, so without a
 * level nothing is fired.
 */
#include "game/scenes/dev/ArenaLauncher.h"

#include "game/creatures/projectiles/ArrowProjectile.h"
#include "game/creatures/projectiles/MagicProjectile.h"
#include "game/creatures/projectiles/ProjectileData.h"
#include "game/creatures/projectiles/ShurikenProjectile.h"
#include "game/level/LevelManager.h"

#include <memory>

namespace quorvale {
namespace {

// Each projectile class works out its own starting offset, and the launcher asks for the one that
// faces right. The firing angle plays no part, so the arrows at -10, 0 and 10 degrees start from
// the same point and fan out from there. Ids without a case of their own get the arrow's offset.
engine::Vec2 LaunchOffset(CreatureId id) {
    switch (id) {
    case CreatureId::SHURIKEN_PROJECTILE:
        return ShurikenProjectile::CalculatePosition(Direction::RIGHT);
    case CreatureId::MAGIC_PROJECTILE:
        return MagicProjectile::CalculatePosition(Direction::RIGHT);
    default:
        return ArrowProjectile::CalculatePosition(Direction::RIGHT);
    }
}

} // namespace

CreatureProperties ArenaLauncher::GetCreatureProperties() {
    CreatureProperties properties;
    properties.immortal = true;
    properties.creaturesToAttack = {CreatureId::ZOMBIE_MONSTER, CreatureId::CHEST,
                                    CreatureId::DESTROYABLE_STONE};
    properties.initialAttackDamage = PROJECTILE_DAMAGE;
    properties.initialAttackRecoilIntensity = PROJECTILE_RECOIL;
    return properties;
}

void ArenaLauncher::AddRequiredComponents() {
    AddCreatureShadow();
    AddSprite(look, SortingLayerId::GAME_ELEMENTS);
    AddPhysicsBody({.fakeKinematic = true, .extraHeavy = true});
    AddBoxShape({.size = {0.6f, 0.8f}, .offset = {0.0f, -0.1f}});
}

void ArenaLauncher::OnInitialized() {
    StartRoutine(Fire());
}

CreatureController* ArenaLauncher::Launch(CreatureId id, float degrees, MagicType magicType) {
    LevelManager* level = levelManager.get();
    if (level == nullptr) {
        return nullptr;
    }
    // Made anew for each shot, since the record takes the pointer over below and no two
    // projectiles share their data.
    auto data = std::make_shared<ProjectileData>();
    data->summoner = this;
    data->flyingDirectionDegrees = degrees;
    data->initialAttackDamage = state.attackDamage;
    data->initialAttackRecoilIntensity = state.attackRecoilIntensity;
    data->creaturesToAttack = props.creaturesToAttack;
    data->magicType = magicType;
    const engine::Vec2 at = transform().position().xy() + LaunchOffset(id);
    SerializableCreature record;
    record.id = id;
    record.x = at.x;
    record.y = at.y;
    record.prefs = std::move(data);
    CreatureController* projectile = level->AddCreature(record, true);
    // Without this the shot could hit the launcher's own box, because it starts right beside it.
    // It has to wait until the level has made the projectile, and is skipped when either side is
    // absent.
    if (projectile != nullptr && defaultCollider) {
        projectile->AddColliderToIgnore(*defaultCollider);
    }
    return projectile;
}

// A round is nine shots in five volleys. Each volley is followed by a wait of 0.45 seconds, so a
// round takes about 2.25 seconds.
engine::Routine ArenaLauncher::Fire() {
    const auto volley = [] { return engine::Wait(SECONDS_BETWEEN_VOLLEYS); };
    while (true) {
        // Runs before the first volley too, so the targets can be set up here as well as renewed.
        // The check matters because calling an empty std::function throws.
        if (refill) {
            refill();
        }
        for (float degrees : {-10.0f, 0.0f, 10.0f}) {
            Launch(CreatureId::ARROW_PROJECTILE, degrees);
        }
        co_await volley();
        Launch(CreatureId::SHURIKEN_PROJECTILE, 18.0f);
        Launch(CreatureId::SHURIKEN_PROJECTILE, -18.0f);
        co_await volley();
        // One ball at a time: magic balls do not spare each other, not even from one hand.
        Launch(CreatureId::MAGIC_PROJECTILE, -1.5f, MagicType::PLAYER);
        co_await volley();
        Launch(CreatureId::MAGIC_PROJECTILE, -24.0f, MagicType::MONSTER);
        Launch(CreatureId::ARROW_PROJECTILE, 24.0f);
        co_await volley();
        Launch(CreatureId::MAGIC_PROJECTILE, 38.0f, MagicType::PLAYER);
        co_await volley();
    }
}

} // namespace quorvale
