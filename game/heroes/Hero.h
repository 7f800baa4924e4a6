#pragma once

#include "engine/animation/AnimatorController.h"
#include "game/core/HeroId.h"
#include "game/core/PrimaryWeapon.h"
#include "game/persistence/HeroData.h"

#include <memory>

namespace quorvale {

// The hero the level's player is built from. Its fighting numbers follow from the upgrade levels
// alone, read afresh at every call.
struct Hero {
    static constexpr float maxHealthBase = 2.0f;
    static constexpr float attackDamageBase = 0.5f;
    static constexpr float attackCooldownInSecondsBase = 0.65f;
    static constexpr float attackRecoilIntensityBase = 0.3f;

    HeroId id = HeroId::ORMUND;
    PrimaryWeapon primaryWeapon = PrimaryWeapon::SWORD;
    // None when the hero was built without level assets.
    std::shared_ptr<const engine::AnimatorController> animator;
    // The hero's stored record at the time the hero was built.
    HeroData data;

    float GetMaxHealth() const;
    float GetAttackDamage() const;
    float GetAttackCooldownInSeconds() const;
    // Jumps from 0.3 at level 1 to 15.3 at level 2: the base is added to whole steps of 15.
    float GetAttackRecoilIntensity() const;
    // The same 5 % chance per hit for every hero and level.
    float GetCriticalHitProbabilityPercentage() const { return 0.05f; }
};

} // namespace quorvale
