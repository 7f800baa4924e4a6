/*
 * Looks up the creature among the parents once, then forwards trigger entries to it.
 */
#include "game/creatures/AttackRange.h"

#include "engine/scene/GameObject.h"
#include "game/creatures/CreatureController.h"

namespace quorvale {

void AttackRange::Awake() {
    creature = gameObject().GetComponentInParent<CreatureController>();
}

void AttackRange::OnTriggerEnter(engine::Collider2D& collider) {
    // The weak reference may be empty; the entry is then ignored.
    if (CreatureController* owner = creature.get()) {
        owner->OnAttackRangeCollision(collider);
    }
}

} // namespace quorvale
