/*
 * Drives a monster that hurts on contact. New and continuing contacts take the same route: a bite
 * attempt, then the path-finding reaction, which runs whether or not the bite took place.
 */
#include "game/creatures/monsters/SpiderMonster.h"

#include "game/level/LevelAssets.h"

namespace quorvale {

std::shared_ptr<const engine::AnimatorController> SpiderMonster::GetAnimator() {
    return assets ? assets->spiderMonsterAnimator : nullptr;
}

void SpiderMonster::AddCustomCollider() {
    AddCircleShape({.radius = BODY_RADIUS});
}

CreatureProperties SpiderMonster::GetCreatureProperties() {
    CreatureProperties properties = MonsterCreature::GetCreatureProperties();
    properties.initialMovementSpeed = MOVEMENT_SPEED;
    return properties;
}

void SpiderMonster::OnCollisionEnter(const engine::Collision2D& collision) {
    OnContact(collision);
}

void SpiderMonster::OnCollisionStay(const engine::Collision2D& collision) {
    OnContact(collision);
}

void SpiderMonster::OnContact(const engine::Collision2D& collision) {
    if (CreatureController* creature = OtherCreature(collision)) {
        BiteIfIsPossible(*creature);
        ProcessCollisionForPathfinding(*creature);
    }
}

// No swing to wait for: a spider's bite lands with the contact.
void SpiderMonster::BiteIfIsPossible(CreatureController& creature) {
    if (state.dead || !state.canAttack || !WouldAttackCreature(creature)) {
        return;
    }
    // Spent only after the target has passed WouldAttackCreature, so brushing against a creature
    // it does not attack leaves the next bite ready. Starting it here also spaces the bites while
    // contact lasts.
    AttackCooldown();
    AttackIfIsEnemy(creature, {.playHitSound = true, .triggerAnimation = true});
}

} // namespace quorvale
