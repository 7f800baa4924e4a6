#pragma once

#include "engine/platform/Obscured.h"
#include "game/core/UpgradeId.h"

namespace quorvale {

// The four upgrade levels of one hero as the player's stored data holds them, each starting at 1.
// Held obscured: they are worth coins to a memory editor.
struct HeroUpgradeLevels {
    engine::Obscured<int> maxHealthLevel = 1;
    engine::Obscured<int> attackDamageLevel = 1;
    engine::Obscured<int> attackCooldownLevel = 1;
    engine::Obscured<int> attackRecoilIntensityLevel = 1;

    // Throws ImpossibleException for a value outside the four upgrades.
    int GetUpgradeLevel(UpgradeId id) const;
    void SetUpgradeLevel(UpgradeId id, int level);
};

} // namespace quorvale
