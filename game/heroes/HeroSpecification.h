#pragma once

#include "game/core/HeroId.h"
#include "game/core/UpgradeId.h"
#include "game/heroes/Hero.h"
#include "game/heroes/HeroAnimators.h"
#include "game/persistence/HeroData.h"

#include <functional>
#include <string>

namespace quorvale {

// The hero table, the upgrade limits and prices, and the names the upgrades are shown under. Every
// operation throws ImpossibleException for a value outside its table.
class HeroSpecification {
public:
    // The current level of an upgrade of the hero selected in the menu's hero carousel.
    using SelectedHeroUpgradeLevel = std::function<int(UpgradeId)>;

    // A new hero with the weapon and animator of the table and the player's stored record of it;
    // no animator without level assets.
    static Hero GetPlayerHero(HeroId id, const HeroAnimators* assets);
    // The same from the given record and skin choice. With the lynx skin on, the first hero wears
    // the lynx animator and nothing else changes.
    static Hero GetPlayerHero(HeroId id, const HeroAnimators* assets, const HeroData& data, bool lynx);
    // The first hero is unlocked from the start and never sold: its price is 0.
    static int GetUnlockPrice(HeroId id);
    static int GetMaxUpgradeLevel(UpgradeId id);
    // The price of the next level of the upgrade for the hero selected in the menu. Valid only
    // while the menu has installed its selection; throws std::logic_error otherwise.
    static int GetUpgradePrice(UpgradeId id);
    // 2000 for the first step (level 1 or less), growing with the square of the level after it.
    static int CalculatePrice(int upgradeLevel, int addValue);
    static std::string GetUpgradeName(UpgradeId id, bool shortVersion);

    // The menu installs its selection while its scene exists and removes it (with nothing) after.
    static void SetSelectedHeroUpgradeLevel(SelectedHeroUpgradeLevel source);
};

} // namespace quorvale
