/*
 * Works out the player's current goals from the saved data. Four lookups yield one goal or
 * nothing, and Current gathers those that exist in a fixed order: hero, map, upgrade, score. For
 * purchases the progress is the coins held, capped at the price; for the score it is the highscore
 * of the selected map.
 */
#include "game/menu/Quests.h"

#include "game/core/HeroId.h"
#include "game/core/MapId.h"
#include "game/core/UpgradeId.h"
#include "game/heroes/HeroSpecification.h"
#include "game/heroes/MapSpecification.h"
#include "game/menu/MenuText.h"
#include "game/persistence/UserData.h"
#include "game/ui/common/Loc.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace quorvale {
namespace {

// The order here decides which locked hero is offered first, whatever the prices.
constexpr HeroId kHeroes[] = {HeroId::ORMUND, HeroId::SKYE, HeroId::TOM, HeroId::SHADOW, HeroId::LEON};
constexpr UpgradeId kUpgrades[] = {UpgradeId::MAX_HEALTH, UpgradeId::ATTACK_DAMAGE,
                                   UpgradeId::ATTACK_COOLDOWN, UpgradeId::ATTACK_RECOIL_INTENSITY};

Quest UnlockQuest(std::string_view name, int coins, int price) {
    // Capped so that the bar stops at full: 700 coins against a price of 500 give 500 of 500.
    return {FillPlaceholders(Loc::Get("menu_text_quest_unlock"), {name}), std::min(coins, price), price};
}

std::optional<Quest> NextHero(const UserData& data) {
    for (HeroId hero : kHeroes) {
        if (!data.LoadHeroUnlocked(hero)) {
            return UnlockQuest(ToString(hero), data.coins, HeroSpecification::GetUnlockPrice(hero));
        }
    }
    return std::nullopt;
}

std::optional<Quest> NextMap(const UserData& data, bool isRelease) {
    for (MapId map : {MapId::GRASSLAND, MapId::TEST}) {
        // The test map is not offered in a release build.
        if ((isRelease && map == MapId::TEST) || data.LoadMapUnlocked(map)) {
            continue;
        }
        return UnlockQuest(ToString(map), data.coins, MapSpecification::GetUnlockPrice(map));
    }
    return std::nullopt;
}

std::optional<Quest> CheapestUpgrade(const UserData& data, HeroId hero) {
    if (!data.LoadHeroUnlocked(hero)) {
        return std::nullopt;
    }
    std::optional<Quest> cheapest;
    int cheapestPrice = INT_MAX;
    for (UpgradeId upgrade : kUpgrades) {
        const int level = data.LoadUpgradeLevel(hero, upgrade);
        if (level >= HeroSpecification::GetMaxUpgradeLevel(upgrade)) {
            continue;
        }
        // The price is asked for without naming the hero: it relies on the prices the menu
        // installed, so hero must be the one the carousel stands on.
        const int price = HeroSpecification::GetUpgradePrice(upgrade);
        // Strictly less, so of two upgrades at the same price the one earlier in kUpgrades wins.
        if (price < cheapestPrice) {
            cheapestPrice = price;
            const std::string name = HeroSpecification::GetUpgradeName(upgrade, false);
            // The title names the level to be bought: at level 2 it says 3.
            cheapest = Quest{
                FillPlaceholders(Loc::Get("menu_text_quest_upgrade"), {name, std::to_string(level + 1)}),
                std::min<int>(data.coins, price), price};
        }
    }
    return cheapest;
}

std::optional<Quest> NextScore(const UserData& data) {
    const int highscore = data.LoadMapHighscore(data.selectedMap);
    const int target = Quests::NextScoreMilestone(highscore);
    // NextScoreMilestone gives back the highscore itself when no milestone lies above it, so an
    // equal target means that none is left.
    if (target <= highscore) {
        return std::nullopt;
    }
    return Quest{FillPlaceholders(Loc::Get("menu_text_quest_score"),
                                  {Loc::FormatNumber(target, 0), ToString(data.selectedMap)}),
                 highscore, target};
}

} // namespace

int Quests::NextScoreMilestone(int highscore) {
    for (int milestone : SCORE_MILESTONES) {
        // A milestone just reached no longer counts: 499 leads to 500, and 500 leads to 1000.
        if (milestone > highscore) {
            return milestone;
        }
    }
    return highscore;
}

std::vector<Quest> Quests::Current(const UserData& data, HeroId hero, bool isRelease) {
    std::vector<Quest> quests;
    for (const std::optional<Quest>& quest :
         {NextHero(data), NextMap(data, isRelease), CheapestUpgrade(data, hero), NextScore(data)}) {
        if (quest) {
            quests.push_back(*quest);
        }
    }
    return quests;
}

} // namespace quorvale
