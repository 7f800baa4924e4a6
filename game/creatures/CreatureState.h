#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"
#include "game/creatures/CreatureProperties.h"

#include <vector>

namespace quorvale {

// The changing values of one creature.
struct CreatureState {
    // Colliders the main collider must not collide with; applied at the next shape added.
    std::vector<engine::Weak<engine::Collider2D>> collidersToIgnore;
    // Wanted direction and relative speed for this physics step; components in [-1, 1] for walkers.
    engine::Vec2 movementVelocity;
    // Never below 0 through damage.
    float health = 1.0f;
    float movementSpeed = 0.0f;
    bool dead = false;
    // False while the attack cooldown runs.
    bool canAttack = true;
    // 1 right after an attack, falling to 0 when the cooldown ends.
    float attackCooldownProgress = 0.0f;
    // True during the invulnerable window after a hit.
    bool hitCooldown = false;
    // False while a push-back moves the creature.
    bool shouldMove = true;
    // Movement and input are off.
    bool frozen = false;
    bool exploding = false;
    // The hero's supermode is running.
    bool supermode = false;
    // The hero's supermode is charged.
    bool canUseSupermode = false;
    // Elapsed share of a running supermode, 0 to 1.
    float supermodeProgress = 0.0f;
    // Charge of the supermode, 0 to 1.
    float supermodeLoadingProgress = 0.0f;
    float attackDamage = 0.0f;
    float attackCooldownInSeconds = 0.0f;
    float attackRecoilIntensity = 0.0f;
    // A fraction: 0.1 is a 10 % chance.
    float criticalHitProbabilityPercentage = 0.0f;

    static CreatureState FromCreatureProperties(const CreatureProperties& props);
};

} // namespace quorvale
