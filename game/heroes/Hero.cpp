/*
 * Computes fighting numbers that are linear in the upgrade level, with level 1 giving the plain
 * base: damage at level 3 is 0.2 + 0.5 = 0.7.
 */
#include "game/heroes/Hero.h"

namespace quorvale {

float Hero::GetMaxHealth() const {
    return static_cast<float>(data.maxHealthLevel - 1) + maxHealthBase;
}

float Hero::GetAttackDamage() const {
    return static_cast<float>(data.attackDamageLevel - 1) * 0.1f + attackDamageBase;
}

float Hero::GetAttackCooldownInSeconds() const {
    // Falls with the level: level 12 gives 0.65 - 0.44 = 0.21 seconds.
    return static_cast<float>(data.attackCooldownLevel - 1) * -0.04f + attackCooldownInSecondsBase;
}

float Hero::GetAttackRecoilIntensity() const {
    const int level = data.attackRecoilIntensityLevel;
    return static_cast<float>(15 * level - 15) + attackRecoilIntensityBase;
}

} // namespace quorvale
