#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "game/core/CreatureId.h"

#include <vector>

namespace quorvale {

// The fixed values of a creature's kind, made fresh by each kind's GetCreatureProperties.
struct CreatureProperties {
    // World units per second at a movement velocity of length 1.
    float initialMovementSpeed = 0.0f;
    float initialScale = 1.0f;
    // Cannot die and takes no damage, but is still pushed back.
    bool immortal = false;
    // The main collider ignores the level's border walls.
    bool canBypassWorldBorders = false;
    // Score added when the creature dies.
    int bounty = 0;
    // While such a creature lives, the next survival wave is held back.
    bool survivalWaveBlocker = false;
    // Weighs a monster's loot rolls and its share of the supermode charge.
    int monsterDifficultyLevel = 0;
    // The creature blocks its path-finding cell; adding or deleting it marks the grid dirty.
    bool pathfindingCollidable = false;
    // The kinds this creature damages.
    std::vector<CreatureId> creaturesToAttack;
    // Can be hit at all.
    bool attackable = false;
    // Bombs clear it; nothing reads it.
    bool hasAttackCooldown = true;
    // Length of the invulnerable window after a hit.
    float hitCooldownInSeconds = 0.0f;
    bool receivesRecoil = true;
    bool receivesCriticalHit = false;
    engine::Weak<engine::AudioSource> deathSound;
    engine::Weak<engine::AudioSource> hitSound;
    float maxHealth = 1.0f;
    // Health removed from a victim per hit.
    float initialAttackDamage = 1.0f;
    float initialAttackCooldownInSeconds = 1.2f;
    // Strength of the push the creature gives a victim.
    float initialAttackRecoilIntensity = 0.0f;
    // A fraction: 0.1 is a 10 % chance.
    float initialCriticalHitProbabilityPercentage = 0.0f;
};

} // namespace quorvale
