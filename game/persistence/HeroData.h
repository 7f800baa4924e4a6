#pragma once

#include "engine/platform/Obscured.h"
#include "game/core/HeroId.h"
#include "game/heroes/HeroUpgradeLevels.h"

namespace quorvale {

// The stored record of one hero: the four upgrade levels (with GetUpgradeLevel and SetUpgradeLevel)
// and whether it is unlocked, its level and its experience. Held obscured against memory editors.
struct HeroData : HeroUpgradeLevels {
    HeroId id = HeroId::ORMUND;
    engine::Obscured<bool> unlocked = false;
    engine::Obscured<int> level = 1;
    engine::Obscured<int> xp = 0;

    // The same for every level.
    int maxXp() const { return 100; }
};

} // namespace quorvale
