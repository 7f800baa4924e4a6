/*
 * Builds heroes and answers what they and their upgrades cost. Constant rows, chosen by a switch
 * over the id, hold weapon, animator, level cap, price step and name keys; an id without a row
 * throws. GetPlayerHero joins such a row with the stored record into a new Hero. Upgrade prices
 * also depend on the current level, which comes from a callback that must be set before
 * GetUpgradePrice is called.
 */
#include "game/heroes/HeroSpecification.h"

#include "game/core/ImpossibleException.h"
#include "game/persistence/UserData.h"
#include "game/ui/common/Loc.h"

#include <stdexcept>
#include <string_view>
#include <utility>

namespace quorvale {
namespace {

// One upgrade's fixed data. Where there is no shorter wording, both name keys are the same.
struct UpgradeRow {
    int maxLevel;
    int priceStep;
    std::string_view nameKey;
    std::string_view shortNameKey;
};

const UpgradeRow& UpgradeRowOf(UpgradeId id) {
    static constexpr UpgradeRow maxHealth{6, 15000, "menu_text_upgrade_max_health",
                                          "menu_text_upgrade_max_health"};
    static constexpr UpgradeRow attackDamage{11, 4000, "menu_text_upgrade_attack_damage",
                                             "menu_text_upgrade_attack_damage"};
    static constexpr UpgradeRow attackCooldown{12, 5000, "menu_text_upgrade_attack_cooldown",
                                               "menu_text_upgrade_attack_cooldown_short"};
    static constexpr UpgradeRow attackRecoilIntensity{10, 3000, "menu_text_upgrade_attack_recoil_intensity",
                                                      "menu_text_upgrade_attack_recoil_intensity_short"};
    switch (id) {
    case UpgradeId::MAX_HEALTH:
        return maxHealth;
    case UpgradeId::ATTACK_DAMAGE:
        return attackDamage;
    case UpgradeId::ATTACK_COOLDOWN:
        return attackCooldown;
    case UpgradeId::ATTACK_RECOIL_INTENSITY:
        return attackRecoilIntensity;
    }
    // Reached only by a value that is none of the cases above, such as an integer cast to the
    // enum.
    throw ImpossibleException();
}

struct HeroRow {
    PrimaryWeapon weapon;
    // A pointer to a member, not a controller: the rows are constants without access to assets, so
    // the field is read once a HeroAnimators is at hand.
    HeroAnimators::Controller HeroAnimators::*animator;
};

const HeroRow& HeroRowOf(HeroId id) {
    static constexpr HeroRow ormund{PrimaryWeapon::SWORD, &HeroAnimators::ormundHeroAnimator};
    static constexpr HeroRow skye{PrimaryWeapon::SWORD, &HeroAnimators::skyeHeroAnimator};
    static constexpr HeroRow tom{PrimaryWeapon::AXE, &HeroAnimators::tomHeroAnimator};
    static constexpr HeroRow shadow{PrimaryWeapon::SHURIKEN, &HeroAnimators::shadowHeroAnimator};
    static constexpr HeroRow leon{PrimaryWeapon::MAGIC, &HeroAnimators::leonHeroAnimator};
    switch (id) {
    case HeroId::ORMUND:
        return ormund;
    case HeroId::SKYE:
        return skye;
    case HeroId::TOM:
        return tom;
    case HeroId::SHADOW:
        return shadow;
    case HeroId::LEON:
        return leon;
    }
    throw ImpossibleException();
}

// The one shared level source, built at first use and empty until SetSelectedHeroUpgradeLevel
// fills it.
HeroSpecification::SelectedHeroUpgradeLevel& SelectedHero() {
    static HeroSpecification::SelectedHeroUpgradeLevel source;
    return source;
}

} // namespace

Hero HeroSpecification::GetPlayerHero(HeroId id, const HeroAnimators* assets) {
    UserData& userData = UserData::Get();
    const auto found = userData.heroData.find(id);
    // A hero without a stored record is treated as a program error, not as a hero at starting
    // levels.
    if (found == userData.heroData.end()) {
        throw ImpossibleException();
    }
    return GetPlayerHero(id, assets, found->second, userData.lynx);
}

Hero HeroSpecification::GetPlayerHero(HeroId id, const HeroAnimators* assets, const HeroData& data,
                                      bool lynx) {
    const HeroRow& row = HeroRowOf(id);
    Hero hero;
    hero.id = id;
    hero.primaryWeapon = row.weapon;
    hero.data = data;
    if (assets != nullptr) {
        // The lynx flag affects the first hero alone; with other ids the row's animator is used
        // whatever its value.
        hero.animator =
            assets->*(lynx && id == HeroId::ORMUND ? &HeroAnimators::ormundLynxHeroAnimator : row.animator);
    }
    return hero;
}

int HeroSpecification::GetUnlockPrice(HeroId id) {
    switch (id) {
    case HeroId::ORMUND:
        return 0;
    case HeroId::SKYE:
        return 100000;
    case HeroId::TOM:
        return 200000;
    case HeroId::SHADOW:
        return 250000;
    case HeroId::LEON:
        return 500000;
    }
    throw ImpossibleException();
}

int HeroSpecification::GetMaxUpgradeLevel(UpgradeId id) {
    return UpgradeRowOf(id).maxLevel;
}

int HeroSpecification::GetUpgradePrice(UpgradeId id) {
    const UpgradeRow& row = UpgradeRowOf(id);
    if (!SelectedHero()) {
        throw std::logic_error("Upgrade prices need the hero selected in the menu");
    }
    return CalculatePrice(SelectedHero()(id), row.priceStep);
}

// The step is multiplied by 0, 1, 3, 6 and so on: with a step of 4000, levels 1 to 4 give 2000,
// 6000, 14000 and 26000. The division leaves no remainder, as one of two neighbouring numbers is
// even.
int HeroSpecification::CalculatePrice(int upgradeLevel, int addValue) {
    // Level 0 would give 2000 in the formula too; the guard matters below that, where -1 would add
    // a whole step.
    if (upgradeLevel <= 0) {
        return 2000;
    }
    return 2000 + addValue * upgradeLevel * (upgradeLevel - 1) / 2;
}

std::string HeroSpecification::GetUpgradeName(UpgradeId id, bool shortVersion) {
    const UpgradeRow& row = UpgradeRowOf(id);
    return Loc::Get(shortVersion ? row.shortNameKey : row.nameKey);
}

// Replaces the previous source. It is kept after this call, so whatever the callback refers to
// must live as long as prices are asked for.
void HeroSpecification::SetSelectedHeroUpgradeLevel(SelectedHeroUpgradeLevel source) {
    SelectedHero() = std::move(source);
}

} // namespace quorvale
