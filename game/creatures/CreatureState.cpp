/*
 * Builds a creature's starting state from its kind's fixed values: health begins at the maximum,
 * five more values are copied, and the remaining fields keep their defaults.
 */
#include "game/creatures/CreatureState.h"

namespace quorvale {

CreatureState CreatureState::FromCreatureProperties(const CreatureProperties& props) {
    CreatureState state;
    state.health = props.maxHealth;
    state.movementSpeed = props.initialMovementSpeed;
    state.attackDamage = props.initialAttackDamage;
    state.attackCooldownInSeconds = props.initialAttackCooldownInSeconds;
    state.attackRecoilIntensity = props.initialAttackRecoilIntensity;
    state.criticalHitProbabilityPercentage = props.initialCriticalHitProbabilityPercentage;
    return state;
}

} // namespace quorvale
