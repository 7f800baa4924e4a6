#pragma once

#include "engine/scene/Object.h"
#include "game/core/CreatureId.h"
#include "game/core/MagicType.h"
#include "game/level/CreaturePrefs.h"

#include <vector>

namespace quorvale {

class CreatureController;

// The launch order a launcher hands to a new projectile through its record's prefs.
class ProjectileData : public CreaturePrefs {
public:
    engine::Weak<CreatureController> summoner;
    // Counterclockwise from +x: right 0, up 90, down -90, left 180.
    float flyingDirectionDegrees = 90.0f;
    float initialAttackDamage = 0.0f;
    // A fraction: 0.1 is a 10 % chance.
    float initialCriticalHitProbabilityPercentage = 0.0f;
    float initialAttackRecoilIntensity = 0.0f;
    std::vector<CreatureId> creaturesToAttack;
    // Read by magic balls only.
    MagicType magicType = MagicType::MONSTER;

    // Every field counts, so records of different launch orders never compare equal.
    size_t Hash() const override;
};

} // namespace quorvale
