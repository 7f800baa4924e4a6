/*
 * A circular trigger that waits for a monster, then explodes over a much wider circle, 1.6 against
 * a trigger radius of 0.6. OnTriggerEnter has two phases split by state.exploding: before the
 * blast it only looks for a monster, during the blast it passes on each other creature that enters
 * as a possible target.
 */
#include "game/creatures/player/MineCreature.h"

#include "engine/scene/GameObject.h"
#include "game/level/LevelAssets.h"
#include "game/level/LevelManager.h"

namespace quorvale {

CreatureProperties MineCreature::GetCreatureProperties() {
    CreatureProperties properties;
    properties.initialScale = SCALE;
    properties.attackable = false;
    properties.immortal = true;
    properties.initialAttackDamage = DAMAGE;
    properties.initialAttackRecoilIntensity = RECOIL;
    properties.hasAttackCooldown = false;
    // The hero is listed although it cannot set the mine off: it can still be caught by the blast.
    properties.creaturesToAttack = {CreatureId::PLAYER,
                                    CreatureId::DESTROYABLE_STONE,
                                    CreatureId::ZOMBIE_MONSTER,
                                    CreatureId::SPIDER_MONSTER,
                                    CreatureId::SKELETON_MONSTER,
                                    CreatureId::CHEST,
                                    CreatureId::SPEED_ZOMBIE_MONSTER};
    return properties;
}

void MineCreature::AddRequiredComponents() {
    // Drawn under the creatures that walk over it.
    AddSprite(assets ? assets->mineTexture : nullptr, SortingLayerId::BELOW_GAME_ELEMENTS, false);
    AddPhysicsBody({});
    AddCircleShape({.isTrigger = true, .radius = TRIGGER_RADIUS});
}

void MineCreature::OnTriggerEnter(engine::Collider2D& other) {
    auto* creature = other.gameObject().GetComponent<CreatureController>();
    if (creature == nullptr || creature == this) {
        return;
    }
    // Tested before the monster check, so a monster entering during the blast is attacked and does
    // not start a second explosion.
    if (state.exploding) {
        AttackIfIsEnemy(*creature, {.triggerAnimation = true});
        return;
    }
    const LevelManager* level = levelManager.get();
    if (level != nullptr && level->IsMonster(*creature)) {
        Explode({.playSound = true, .radius = BLAST_RADIUS, .deleteAfter = true});
    }
}

} // namespace quorvale
