/*
 * Runs a bomb from its fuse to its blast. Initialization starts a routine that waits out the fuse
 * and then calls Explode; trigger contacts count only while state.exploding is set, and each
 * creature that enters then is attacked.
 */
#include "game/creatures/player/BombCreature.h"

#include "engine/scene/GameObject.h"
#include "game/level/LevelAssets.h"

namespace quorvale {

CreatureProperties BombCreature::GetCreatureProperties() {
    CreatureProperties properties;
    properties.initialScale = SCALE;
    properties.attackable = true;
    properties.immortal = true;
    properties.initialAttackDamage = DAMAGE;
    properties.initialAttackRecoilIntensity = RECOIL;
    properties.hasAttackCooldown = false;
    // Targets are listed by id, not by class: SPEED_ZOMBIE_MONSTER needs its own entry although
    // its class derives from ZombieMonster.
    properties.creaturesToAttack = {CreatureId::PLAYER,
                                    CreatureId::BOMB,
                                    CreatureId::DESTROYABLE_STONE,
                                    CreatureId::ZOMBIE_MONSTER,
                                    CreatureId::SPIDER_MONSTER,
                                    CreatureId::SKELETON_MONSTER,
                                    CreatureId::SPEED_ZOMBIE_MONSTER,
                                    CreatureId::CHEST};
    return properties;
}

void BombCreature::OnInitialized() {
    StartRoutine(ExplodeAfterTime());
}

engine::Routine BombCreature::ExplodeAfterTime() {
    co_await engine::Wait(FUSE_SECONDS);
    Explode({.flickerBefore = true, .playSound = true, .radius = BLAST_RADIUS, .deleteAfter = true});
}

void BombCreature::AddRequiredComponents() {
    AddSprite(assets ? assets->placeholder16x16Texture : nullptr, SortingLayerId::GAME_ELEMENTS, false);
    AddAnimator(assets ? assets->bombAnimator : nullptr);
    AddPhysicsBody({});
    AddCircleShape({.radius = BODY_RADIUS, .yOffset = BODY_OFFSET_Y});
}

void BombCreature::OnTriggerEnter(engine::Collider2D& other) {
    auto* creature = other.gameObject().GetComponent<CreatureController>();
    // The bomb's own id type is among its targets, so the comparison with this keeps it from
    // attacking itself. Only a creature on the collider's own object is found; parents are not
    // searched.
    if (state.exploding && creature != nullptr && creature != this) {
        AttackIfIsEnemy(*creature, {.triggerAnimation = true});
    }
}

} // namespace quorvale
