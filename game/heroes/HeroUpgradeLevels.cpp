/*
 * Maps an upgrade id to the stored level it stands for, so that reading and writing a level share
 * one switch.
 */
#include "game/heroes/HeroUpgradeLevels.h"

#include "game/core/ImpossibleException.h"

namespace quorvale {
namespace {

// Levels is deduced as const for the getter and non-const for the setter, so the returned
// reference is writable only in the latter.
template <class Levels> auto& LevelOf(Levels& levels, UpgradeId id) {
    switch (id) {
    case UpgradeId::MAX_HEALTH:
        return levels.maxHealthLevel;
    case UpgradeId::ATTACK_DAMAGE:
        return levels.attackDamageLevel;
    case UpgradeId::ATTACK_COOLDOWN:
        return levels.attackCooldownLevel;
    case UpgradeId::ATTACK_RECOIL_INTENSITY:
        return levels.attackRecoilIntensityLevel;
    }
    throw ImpossibleException();
}

} // namespace

int HeroUpgradeLevels::GetUpgradeLevel(UpgradeId id) const {
    return LevelOf(*this, id);
}

void HeroUpgradeLevels::SetUpgradeLevel(UpgradeId id, int level) {
    LevelOf(*this, id) = level;
}

} // namespace quorvale
