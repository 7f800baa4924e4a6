/*
 * Drives a monster whose attack has two separate stages. Contact, new or continuing, spends the
 * cooldown and triggers the attack animation; the damage is dealt in OnAttackRangeCollision, for
 * whatever creature the range collider reports, which need not be the one touched.
 */
#include "game/creatures/monsters/ZombieMonster.h"

#include "engine/physics/Collision2D.h"
#include "engine/scene/GameObject.h"
#include "game/level/LevelAssets.h"

namespace quorvale {

std::shared_ptr<const engine::AnimatorController> ZombieMonster::GetAnimator() {
    return assets ? assets->zombieMonsterAnimator : nullptr;
}

void ZombieMonster::AddCustomCollider() {
    AddBoxShape({.size = BODY_SIZE});
}

void ZombieMonster::AddRequiredComponents() {
    AddAttackRangeCollider(ATTACK_RANGE_NAME);
    MonsterCreature::AddRequiredComponents();
}

void ZombieMonster::OnAttackRangeCollision(engine::Collider2D& collider) {
    // The search goes up through the parents, so a collider on a child object still leads to its
    // creature.
    if (auto* creature = collider.gameObject().GetComponentInParent<CreatureController>()) {
        AttackIfIsEnemy(*creature, {.playHitSound = true});
    }
}

void ZombieMonster::OnCollisionEnter(const engine::Collision2D& collision) {
    OnContact(collision);
}

void ZombieMonster::OnCollisionStay(const engine::Collision2D& collision) {
    OnContact(collision);
}

void ZombieMonster::OnContact(const engine::Collision2D& collision) {
    if (CreatureController* creature = OtherCreature(collision)) {
        AttackIfIsPossible(*creature);
        ProcessCollisionForPathfinding(*creature);
    }
}

void ZombieMonster::AttackIfIsPossible(CreatureController& creature) {
    if (!state.canAttack || !WouldAttackCreature(creature)) {
        return;
    }
    // The cooldown is spent when the swing starts, even if the swing then reaches nobody.
    AttackCooldown();
    if (engine::Animator* current = animator.get()) {
        current->SetTrigger("attack");
    }
}

} // namespace quorvale
