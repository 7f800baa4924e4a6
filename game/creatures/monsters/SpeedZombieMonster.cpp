/*
 * Turns the ordinary zombie into a variant by replacing its health, speed and animator; its
 * contact and attack handling is inherited.
 */
#include "game/creatures/monsters/SpeedZombieMonster.h"

#include "game/level/LevelAssets.h"

namespace quorvale {

CreatureProperties SpeedZombieMonster::GetCreatureProperties() {
    CreatureProperties properties = ZombieMonster::GetCreatureProperties();
    // Set after the base call, which would otherwise overwrite these values.
    properties.maxHealth = MAX_HEALTH;
    properties.initialMovementSpeed = MOVEMENT_SPEED;
    return properties;
}

std::shared_ptr<const engine::AnimatorController> SpeedZombieMonster::GetAnimator() {
    return assets ? assets->speedZombieMonsterAnimator : nullptr;
}

} // namespace quorvale
