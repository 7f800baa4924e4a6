/*
 * Supplies the health, hit reactions and body of a creature that has no behaviour of its own.
 */
#include "game/scenes/dev/ArenaTarget.h"

#include "game/level/LevelAssets.h"

namespace quorvale {

CreatureProperties ArenaTarget::GetCreatureProperties() {
    CreatureProperties properties;
    properties.attackable = true;
    properties.maxHealth = MAX_HEALTH;
    properties.hitCooldownInSeconds = HIT_COOLDOWN_SECONDS;
    properties.receivesCriticalHit = true;
    // The sounds come from the level's shared assets. If those are gone, both keep their defaults
    // and the other properties still hold.
    if (LevelAssets* level = assets.get()) {
        properties.hitSound = level->enemyHitAudioSource;
        properties.deathSound = level->enemyDeathAudioSource;
    }
    return properties;
}

void ArenaTarget::AddRequiredComponents() {
    AddCreatureShadow();
    AddSprite(look, SortingLayerId::GAME_ELEMENTS);
    // Heavy, so that blows and blasts shake it without carrying it away.
    AddPhysicsBody({.fakeKinematic = true});
    AddBoxShape({.size = {0.8f, 0.7f}, .offset = {0.0f, -0.1f}});
}

} // namespace quorvale
