/*
 * Folds the fields of a launch order into one seed, step by step. The summoner enters as its
 * address, so two launchers of the same kind count as different input.
 */
#include "game/creatures/projectiles/ProjectileData.h"

#include "game/level/HashCombine.h"

namespace quorvale {

size_t ProjectileData::Hash() const {
    size_t seed = 0;
    HashCombine(seed, static_cast<const void*>(summoner.get()));
    HashCombine(seed, flyingDirectionDegrees);
    HashCombine(seed, initialAttackDamage);
    HashCombine(seed, initialCriticalHitProbabilityPercentage);
    HashCombine(seed, initialAttackRecoilIntensity);
    for (CreatureId id : creaturesToAttack) {
        HashCombine(seed, static_cast<int32_t>(id));
    }
    HashCombine(seed, static_cast<int32_t>(magicType));
    return seed;
}

} // namespace quorvale
