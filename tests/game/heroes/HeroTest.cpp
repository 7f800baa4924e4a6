/*
 * Checks the numbers behind the heroes: stats computed from upgrade levels, the table of weapons
 * and animators, unlock and upgrade prices, level limits and upgrade names. A Hero holds its
 * HeroData and computes its stats from it on request, while HeroSpecification looks things up by
 * id and throws ImpossibleException for an id it does not know. Upgrade prices also need a
 * function that reports the selected hero's levels, and names depend on the language option; both
 * are shared state, which the tests put back when done.
 */
#include "game/heroes/Hero.h"
#include "engine/app/LaunchOptions.h"
#include "game/core/ImpossibleException.h"
#include "game/heroes/HeroSpecification.h"
#include "game/heroes/MapSpecification.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace quorvale {
namespace {

// Four plain ints in a row are easy to swap: the order is health, damage, cooldown, recoil. Fields
// not set here, such as unlocked, keep their defaults.
HeroData Levels(int maxHealth, int attackDamage, int attackCooldown, int attackRecoilIntensity) {
    HeroData levels;
    levels.maxHealthLevel = maxHealth;
    levels.attackDamageLevel = attackDamage;
    levels.attackCooldownLevel = attackCooldown;
    levels.attackRecoilIntensityLevel = attackRecoilIntensity;
    return levels;
}

TEST(Hero, StatsFollowTheUpgradeLevels) {
    struct Case {
        HeroData levels;
        float health;
        float damage;
        float cooldown;
        float recoil;
    };
    // Level 1 is the base, and each further level adds 1 health, 0.1 damage and 15 recoil and
    // takes 0.04 seconds off the cooldown. The last row holds the maximum levels: cooldown 0.65 -
    // 11 * 0.04 = 0.21, recoil 0.3 + 9 * 15 = 135.3.
    const Case cases[] = {
        {Levels(1, 1, 1, 1), 2.0f, 0.5f, 0.65f, 0.3f},
        {Levels(2, 2, 2, 2), 3.0f, 0.6f, 0.61f, 15.3f},
        {Levels(6, 11, 12, 10), 7.0f, 1.5f, 0.21f, 135.3f},
    };
    for (const Case& c : cases) {
        Hero hero;
        hero.data = c.levels;
        EXPECT_FLOAT_EQ(hero.GetMaxHealth(), c.health);
        EXPECT_FLOAT_EQ(hero.GetAttackDamage(), c.damage);
        EXPECT_FLOAT_EQ(hero.GetAttackCooldownInSeconds(), c.cooldown);
        EXPECT_FLOAT_EQ(hero.GetAttackRecoilIntensity(), c.recoil);
        EXPECT_FLOAT_EQ(hero.GetCriticalHitProbabilityPercentage(), 0.05f);
    }
}

TEST(Hero, ReadsItsLevelsAtEveryCall) {
    Hero hero;
    EXPECT_FLOAT_EQ(hero.GetMaxHealth(), 2.0f);
    // Changed after the first read, so a stat cached in the hero would still answer 2.
    hero.data.SetUpgradeLevel(UpgradeId::MAX_HEALTH, 4);
    EXPECT_FLOAT_EQ(hero.GetMaxHealth(), 5.0f);
}

TEST(HeroUpgradeLevels, EveryUpgradeHasItsOwnLevel) {
    HeroUpgradeLevels levels = Levels(2, 3, 4, 5);
    EXPECT_EQ(levels.GetUpgradeLevel(UpgradeId::MAX_HEALTH), 2);
    EXPECT_EQ(levels.GetUpgradeLevel(UpgradeId::ATTACK_DAMAGE), 3);
    EXPECT_EQ(levels.GetUpgradeLevel(UpgradeId::ATTACK_COOLDOWN), 4);
    EXPECT_EQ(levels.GetUpgradeLevel(UpgradeId::ATTACK_RECOIL_INTENSITY), 5);
    levels.SetUpgradeLevel(UpgradeId::ATTACK_COOLDOWN, 9);
    EXPECT_EQ(static_cast<int>(levels.attackCooldownLevel), 9);
    EXPECT_EQ(HeroUpgradeLevels{}.GetUpgradeLevel(UpgradeId::ATTACK_DAMAGE), 1);
    // 4 and -1 name no upgrade; reading and writing both have to refuse them.
    EXPECT_THROW(levels.GetUpgradeLevel(static_cast<UpgradeId>(4)), ImpossibleException);
    EXPECT_THROW(levels.SetUpgradeLevel(static_cast<UpgradeId>(-1), 1), ImpossibleException);
}

TEST(HeroSpecification, HeroTableGivesWeaponAndAnimator) {
    HeroAnimators assets;
    // Six separate, empty controllers are enough, since the checks compare pointers. They must
    // exist before the table below copies them.
    assets.ormundHeroAnimator = std::make_shared<engine::AnimatorController>();
    assets.ormundLynxHeroAnimator = std::make_shared<engine::AnimatorController>();
    assets.skyeHeroAnimator = std::make_shared<engine::AnimatorController>();
    assets.tomHeroAnimator = std::make_shared<engine::AnimatorController>();
    assets.shadowHeroAnimator = std::make_shared<engine::AnimatorController>();
    assets.leonHeroAnimator = std::make_shared<engine::AnimatorController>();
    struct Case {
        HeroId id;
        PrimaryWeapon weapon;
        HeroAnimators::Controller animator;
        HeroAnimators::Controller lynxAnimator;
    };
    // Ormund is the one hero here whose animator changes with the lynx flag; the others repeat
    // their plain one.
    const Case cases[] = {
        {HeroId::ORMUND, PrimaryWeapon::SWORD, assets.ormundHeroAnimator, assets.ormundLynxHeroAnimator},
        {HeroId::SKYE, PrimaryWeapon::SWORD, assets.skyeHeroAnimator, assets.skyeHeroAnimator},
        {HeroId::TOM, PrimaryWeapon::AXE, assets.tomHeroAnimator, assets.tomHeroAnimator},
        {HeroId::SHADOW, PrimaryWeapon::SHURIKEN, assets.shadowHeroAnimator, assets.shadowHeroAnimator},
        {HeroId::LEON, PrimaryWeapon::MAGIC, assets.leonHeroAnimator, assets.leonHeroAnimator},
    };
    HeroData data = Levels(3, 4, 5, 6);
    data.unlocked = true;
    for (const Case& c : cases) {
        const Hero plain = HeroSpecification::GetPlayerHero(c.id, &assets, data, false);
        EXPECT_EQ(plain.id, c.id);
        EXPECT_EQ(plain.primaryWeapon, c.weapon) << ToString(c.id);
        EXPECT_EQ(plain.animator, c.animator) << ToString(c.id);
        EXPECT_EQ(plain.data.GetUpgradeLevel(UpgradeId::ATTACK_RECOIL_INTENSITY), 6);
        EXPECT_TRUE(plain.data.unlocked);

        const Hero lynx = HeroSpecification::GetPlayerHero(c.id, &assets, data, true);
        EXPECT_EQ(lynx.animator, c.lynxAnimator) << ToString(c.id);
        EXPECT_EQ(lynx.primaryWeapon, c.weapon);
        EXPECT_FLOAT_EQ(lynx.GetMaxHealth(), plain.GetMaxHealth());

        // Null assets give a null animator, not an exception.
        EXPECT_EQ(HeroSpecification::GetPlayerHero(c.id, nullptr, data, true).animator, nullptr);
    }
    EXPECT_THROW(HeroSpecification::GetPlayerHero(static_cast<HeroId>(5), &assets, data, false),
                 ImpossibleException);
}

TEST(HeroSpecification, UnlockPricesOfHeroesAndMaps) {
    EXPECT_EQ(HeroSpecification::GetUnlockPrice(HeroId::SKYE), 100000);
    EXPECT_EQ(HeroSpecification::GetUnlockPrice(HeroId::TOM), 200000);
    EXPECT_EQ(HeroSpecification::GetUnlockPrice(HeroId::SHADOW), 250000);
    EXPECT_EQ(HeroSpecification::GetUnlockPrice(HeroId::LEON), 500000);
    EXPECT_THROW(HeroSpecification::GetUnlockPrice(static_cast<HeroId>(7)), ImpossibleException);
    EXPECT_EQ(MapSpecification::GetUnlockPrice(MapId::GRASSLAND), 5);
    EXPECT_EQ(MapSpecification::GetUnlockPrice(MapId::TEST), 5);
}

TEST(HeroSpecification, MaximumUpgradeLevels) {
    EXPECT_EQ(HeroSpecification::GetMaxUpgradeLevel(UpgradeId::MAX_HEALTH), 6);
    EXPECT_EQ(HeroSpecification::GetMaxUpgradeLevel(UpgradeId::ATTACK_DAMAGE), 11);
    EXPECT_EQ(HeroSpecification::GetMaxUpgradeLevel(UpgradeId::ATTACK_COOLDOWN), 12);
    EXPECT_EQ(HeroSpecification::GetMaxUpgradeLevel(UpgradeId::ATTACK_RECOIL_INTENSITY), 10);
    EXPECT_THROW(HeroSpecification::GetMaxUpgradeLevel(static_cast<UpgradeId>(4)), ImpossibleException);
}

TEST(HeroSpecification, CalculatePrice) {
    struct Case {
        int level;
        int step;
        int price;
    };
    // The price is 2000 plus the step times the sum of the levels below: level 5 at 15000 gives
    // 2000 + 15000 * (1 + 2 + 3 + 4) = 152000. Level 1 and the lower ones cost 2000. The row with
    // -4 guards this: the closed form n * (n - 1) / 2 would give 10 there and a price of 32000.
    const Case cases[] = {
        {0, 15000, 2000},  {-4, 3000, 2000},   {1, 15000, 2000},   {1, 3000, 2000},    {5, 4000, 42000},
        {2, 15000, 17000}, {5, 15000, 152000}, {10, 4000, 182000}, {11, 5000, 277000}, {9, 3000, 110000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HeroSpecification::CalculatePrice(c.level, c.step), c.price) << c.level << " x " << c.step;
    }
}

// Plays the menu's part: the selected hero has the given levels.
class UpgradePrice : public ::testing::Test {
protected:
    void Select(const HeroData& levels) {
        // The lambda holds its own copy of the levels, because callers pass temporaries that are
        // gone before a price is asked for.
        HeroSpecification::SetSelectedHeroUpgradeLevel(
            [levels](UpgradeId id) { return levels.GetUpgradeLevel(id); });
    }
    // The function is static state that outlives the fixture. Left in place, it would keep
    // NeedsTheMenusSelection from throwing when that test runs later in the same process.
    void TearDown() override { HeroSpecification::SetSelectedHeroUpgradeLevel(nullptr); }
};

TEST_F(UpgradePrice, PricesTheNextLevelOfTheSelectedHero) {
    // Each level is one short of its maximum, so these are the last upgrades. The price is taken
    // at the current level, and each upgrade has its own step: 15000, 4000, 5000 and 3000 in this
    // order.
    Select(Levels(5, 10, 11, 9));
    EXPECT_EQ(HeroSpecification::GetUpgradePrice(UpgradeId::MAX_HEALTH), 152000);
    EXPECT_EQ(HeroSpecification::GetUpgradePrice(UpgradeId::ATTACK_DAMAGE), 182000);
    EXPECT_EQ(HeroSpecification::GetUpgradePrice(UpgradeId::ATTACK_COOLDOWN), 277000);
    EXPECT_EQ(HeroSpecification::GetUpgradePrice(UpgradeId::ATTACK_RECOIL_INTENSITY), 110000);
    Select(HeroData{});
    EXPECT_EQ(HeroSpecification::GetUpgradePrice(UpgradeId::MAX_HEALTH), 2000);
    EXPECT_THROW(HeroSpecification::GetUpgradePrice(static_cast<UpgradeId>(4)), ImpossibleException);
}

TEST_F(UpgradePrice, NeedsTheMenusSelection) {
    EXPECT_THROW(HeroSpecification::GetUpgradePrice(UpgradeId::MAX_HEALTH), std::logic_error);
}

TEST(HeroSpecification, UpgradeNamesInBothLanguages) {
    struct Case {
        UpgradeId id;
        bool shortVersion;
        const char* en;
        const char* de;
    };
    const Case cases[] = {
        {UpgradeId::MAX_HEALTH, false, "HEALTH", "LEBEN"},
        {UpgradeId::MAX_HEALTH, true, "HEALTH", "LEBEN"},
        {UpgradeId::ATTACK_DAMAGE, false, "STRENGTH", "STÄRKE"},
        {UpgradeId::ATTACK_DAMAGE, true, "STRENGTH", "STÄRKE"},
        {UpgradeId::ATTACK_COOLDOWN, false, "ATTACK-RATE", "ANGRIFFS-RATE"},
        {UpgradeId::ATTACK_COOLDOWN, true, "ATT-RATE", "ATT-RATE"},
        {UpgradeId::ATTACK_RECOIL_INTENSITY, false, "RECOIL", "RÜCKSTOSS"},
        {UpgradeId::ATTACK_RECOIL_INTENSITY, true, "REC.", "RÜCKST."},
    };
    // A reference into the process-wide options, so assigning to it switches the language; the
    // copy next to it brings the old value back at the end.
    auto& language = engine::LaunchOptions::Current().language;
    const std::optional<std::string> previous = language;
    // The language flips within each case, so the name must be looked up per call. EXPECT rather
    // than ASSERT lets the loop run on after a failure and reach the restore.
    for (const Case& c : cases) {
        language = "en";
        EXPECT_EQ(HeroSpecification::GetUpgradeName(c.id, c.shortVersion), c.en);
        language = "de";
        EXPECT_EQ(HeroSpecification::GetUpgradeName(c.id, c.shortVersion), c.de);
    }
    language = previous;
    EXPECT_THROW(HeroSpecification::GetUpgradeName(static_cast<UpgradeId>(4), true), ImpossibleException);
}

} // namespace
} // namespace quorvale
