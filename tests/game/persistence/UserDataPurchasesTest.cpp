/*
 * Exercises how UserData spends and earns against a preferences store: purchases, hero and map
 * unlocks, upgrades, coin limits, round results and experience. Start() yields an object whose
 * balance is 3000 coins until a test saves another one. A save writes to the store and reloads the
 * object from it, so many checks look both at the fields in memory and at the stored keys. Upgrade
 * prices also depend on a level lookup held by HeroSpecification, which a test installs through
 * SelectInMenu before calling Upgrade and which TearDown clears.
 */
#include "game/persistence/UserDataFixture.h"

#include "game/heroes/HeroSpecification.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace quorvale {
namespace {

class UserDataPurchases : public testing::UserDataFixture {
protected:
    // The installed lookup refers to the test's UserData but lives in HeroSpecification beyond the
    // test, so it is cleared before the base fixture tears down.
    void TearDown() override {
        HeroSpecification::SetSelectedHeroUpgradeLevel(nullptr);
        UserDataFixture::TearDown();
    }

    // As the menu does: prices follow the hero selected in its carousel.
    void SelectInMenu(UserData& data, HeroId hero) {
        // The level is read when a price is asked for, not when the hero is selected, so a second
        // purchase is priced from the level the first one reached. `data` is captured by reference
        // and must outlive the lookup.
        HeroSpecification::SetSelectedHeroUpgradeLevel(
            [&data, hero](UpgradeId upgrade) { return data.heroData.at(hero).GetUpgradeLevel(upgrade); });
    }
};

TEST_F(UserDataPurchases, BuyingAtExactlyThePriceLeavesNothing) {
    UserData& data = Start();
    data.SaveCoins(500);
    EXPECT_FALSE(data.CanBuy(501));
    EXPECT_FALSE(data.BuyIfPossible(501));
    EXPECT_EQ(data.coins, 500);
    EXPECT_EQ(store().GetInt(UserData::KEY_COINS), 500);

    EXPECT_TRUE(data.CanBuy(500));
    EXPECT_TRUE(data.BuyIfPossible(500));
    EXPECT_EQ(data.coins, 0);
    // The -1 fallback tells a stored zero from a missing key.
    EXPECT_EQ(store().GetInt(UserData::KEY_COINS, -1), 0);
}

TEST_F(UserDataPurchases, CoinAmountsMayGoUpAndDown) {
    UserData& data = Start();
    data.ModifyCoinAmount(250);
    EXPECT_EQ(data.coins, 3250);
    data.ModifyCoinAmount(-3000);
    EXPECT_EQ(data.coins, 250);
    EXPECT_EQ(store().GetInt(UserData::KEY_COINS), 250);
}

TEST_F(UserDataPurchases, UnlockingAHeroChargesItsPriceOnce) {
    UserData& data = Start();
    data.SaveCoins(100001);
    EXPECT_TRUE(data.UnlockHero(HeroId::SKYE));
    EXPECT_EQ(data.coins, 1);
    EXPECT_TRUE(data.heroData.at(HeroId::SKYE).unlocked);
    EXPECT_EQ(store().GetInt("hero_SKYE_unlocked"), 1);

    // The balance would pay for SKYE a second time, so that refusal comes from the hero being
    // unlocked already.
    data.SaveCoins(100000);
    EXPECT_FALSE(data.UnlockHero(HeroId::SKYE));
    EXPECT_FALSE(data.UnlockHero(HeroId::ORMUND));
    EXPECT_EQ(data.coins, 100000);
}

TEST_F(UserDataPurchases, AHeroBeyondThePurseStaysLocked) {
    UserData& data = Start();
    data.SaveCoins(499999);
    EXPECT_FALSE(data.UnlockHero(HeroId::LEON));
    EXPECT_FALSE(data.heroData.at(HeroId::LEON).unlocked);
    EXPECT_EQ(data.coins, 499999);
    // A refused purchase leaves no key behind, not even one holding zero.
    EXPECT_FALSE(store().HasKey("hero_LEON_unlocked"));
}

TEST_F(UserDataPurchases, EveryMapCostsFiveCoins) {
    UserData& data = Start();
    EXPECT_FALSE(data.UnlockMap(MapId::GRASSLAND));
    EXPECT_EQ(data.coins, 3000);
    EXPECT_TRUE(data.UnlockMap(MapId::TEST));
    EXPECT_EQ(data.coins, 2995);
    EXPECT_TRUE(data.mapData.at(MapId::TEST).unlocked);
    EXPECT_FALSE(data.UnlockMap(MapId::TEST));
    EXPECT_EQ(data.coins, 2995);

    data.SaveCoins(4);
    // The map is locked again through an edited copy, so that with 4 coins against a price of 5
    // the purse is what causes the refusal.
    MapData locked = data.mapData.at(MapId::TEST);
    locked.unlocked = false;
    data.SaveMapData(locked);
    EXPECT_FALSE(data.UnlockMap(MapId::TEST));
    EXPECT_EQ(data.coins, 4);
}

TEST_F(UserDataPurchases, AnUpgradeIsPricedForTheMenusHeroAndRaisesOneLevel) {
    UserData& data = Start();
    data.SaveCoins(19000);
    SelectInMenu(data, HeroId::TOM);

    // From level 1 the growing part is 15000 * 1 * 0 / 2 = 0, which leaves the base of 2000. The
    // remaining 17000 is exactly the price of the next step.
    EXPECT_TRUE(data.Upgrade(HeroId::TOM, UpgradeId::MAX_HEALTH));
    EXPECT_EQ(data.coins, 17000);
    EXPECT_EQ(data.heroData.at(HeroId::TOM).maxHealthLevel, 2);
    EXPECT_EQ(store().GetInt("hero_TOM_MAX_HEALTH"), 2);

    // From level 2 the step costs 2000 + 15000 * 2 * 1 / 2.
    EXPECT_TRUE(data.Upgrade(HeroId::TOM, UpgradeId::MAX_HEALTH));
    EXPECT_EQ(data.coins, 0);
    EXPECT_EQ(data.heroData.at(HeroId::TOM).maxHealthLevel, 3);

    EXPECT_FALSE(data.Upgrade(HeroId::TOM, UpgradeId::ATTACK_DAMAGE));
    EXPECT_EQ(data.heroData.at(HeroId::TOM).attackDamageLevel, 1);
    EXPECT_EQ(data.heroData.at(HeroId::ORMUND).maxHealthLevel, 1);
}

TEST_F(UserDataPurchases, AnUpgradeAtItsMaximumIsRefusedAndChargesNothing) {
    // Stored levels at or above the maximum. The last two rows give one upgrade 10 and then 15,
    // and both have to load as the same maximum.
    const struct {
        UpgradeId upgrade;
        int stored;
    } cases[] = {
        {UpgradeId::MAX_HEALTH, 6},
        {UpgradeId::ATTACK_DAMAGE, 11},
        {UpgradeId::ATTACK_COOLDOWN, 12},
        {UpgradeId::ATTACK_RECOIL_INTENSITY, 10},
        {UpgradeId::ATTACK_RECOIL_INTENSITY, 15},
    };
    UserData& data = Start();
    SelectInMenu(data, HeroId::ORMUND);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.upgrade)) + " " + std::to_string(c.stored));
        // The level goes into the store behind the object's back, and saving the coins then
        // reloads it. Without a reload, Upgrade would still see the old level.
        store().SetInt(UserData::GetUpgradeLevelKey(HeroId::ORMUND, c.upgrade), c.stored);
        data.SaveCoins(1000000);
        EXPECT_FALSE(data.Upgrade(HeroId::ORMUND, c.upgrade));
        EXPECT_EQ(data.coins, 1000000);
        // The cap applies to the loaded value alone: a stored 15 is still 15 after the refusal.
        EXPECT_EQ(store().GetInt(UserData::GetUpgradeLevelKey(HeroId::ORMUND, c.upgrade)), c.stored);
        EXPECT_EQ(data.heroData.at(HeroId::ORMUND).GetUpgradeLevel(c.upgrade),
                  HeroSpecification::GetMaxUpgradeLevel(c.upgrade));
    }

    // One below the maximum still sells the last level.
    store().SetInt("hero_ORMUND_MAX_HEALTH", 5);
    // No save follows this direct write, so the reload is explicit.
    data.Load();
    EXPECT_TRUE(data.Upgrade(HeroId::ORMUND, UpgradeId::MAX_HEALTH));
    EXPECT_EQ(data.heroData.at(HeroId::ORMUND).maxHealthLevel, 6);
    EXPECT_LT(data.coins, 1000000);
}

TEST_F(UserDataPurchases, CoinsStopAtTheLargestAmountInsteadOfWrappingRound) {
    constexpr int MOST = std::numeric_limits<int>::max();
    // Balances are held between zero and the largest int. MOST - 10 plus 100 would overflow, and 5
    // plus the smallest int would fall far below zero; MOST - 10 plus 10 lands exactly on the
    // limit.
    const struct {
        int stored;
        int amount;
        int expected;
    } cases[] = {
        {MOST - 10, 100, MOST},
        {MOST, MOST, MOST},
        {MOST - 10, 10, MOST},
        {MOST, -1, MOST - 1},
        {5, std::numeric_limits<int>::min(), 0},
    };
    UserData& data = Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " + " + std::to_string(c.amount));
        data.SaveCoins(c.stored);
        data.ModifyCoinAmount(c.amount);
        EXPECT_EQ(data.coins, c.expected);

        // The first credit has changed the balance, so it is set back before the second path is
        // tried.
        data.SaveCoins(c.stored);
        data.FinishRound(MapId::GRASSLAND, c.amount, 0);
        EXPECT_EQ(data.coins, c.expected) << "the end of a round credits the same way";
    }
}

TEST_F(UserDataPurchases, TheEndOfARoundCreditsTheCoinsAndRecordsTheScoreTogether) {
    UserData& data = Start();
    // The result tells whether the score is a new highscore; the coins are credited either way. A
    // locked map takes a score without becoming unlocked.
    EXPECT_TRUE(data.FinishRound(MapId::TEST, 120, 900));
    EXPECT_EQ(data.coins, 3120);
    EXPECT_EQ(data.mapData.at(MapId::TEST).highscore, 900);
    EXPECT_FALSE(data.mapData.at(MapId::TEST).unlocked);

    EXPECT_FALSE(data.FinishRound(MapId::TEST, 30, 900)) << "an equal score is no new highscore";
    EXPECT_EQ(data.coins, 3150);
    EXPECT_EQ(data.mapData.at(MapId::TEST).highscore, 900);

    UserData& restarted = Restart();
    EXPECT_EQ(restarted.coins, 3150);
    EXPECT_EQ(restarted.mapData.at(MapId::TEST).highscore, 900);
}

TEST_F(UserDataPurchases, OnlyAHigherScoreBecomesTheHighscore) {
    UserData& data = Start();
    EXPECT_FALSE(data.UpdateMapScore(MapId::GRASSLAND, 0));
    EXPECT_FALSE(store().HasKey("map_GRASSLAND_highscore"));

    EXPECT_TRUE(data.UpdateMapScore(MapId::GRASSLAND, 40));
    EXPECT_EQ(data.mapData.at(MapId::GRASSLAND).highscore, 40);
    EXPECT_EQ(store().GetInt("map_GRASSLAND_highscore"), 40);

    // An equal score is no new highscore and writes nothing: a write would reload.
    store().SetInt(UserData::KEY_COINS, 1);
    EXPECT_FALSE(data.UpdateMapScore(MapId::GRASSLAND, 40));
    EXPECT_FALSE(data.UpdateMapScore(MapId::GRASSLAND, 39));
    EXPECT_EQ(data.coins, 3000);
    EXPECT_EQ(store().GetInt("map_GRASSLAND_highscore"), 40);
    EXPECT_EQ(data.mapData.at(MapId::TEST).highscore, 0);
}

TEST_F(UserDataPurchases, ExperienceRollsOverIntoLevels) {
    UserData& data = Start();
    HeroData skye = data.heroData.at(HeroId::SKYE);
    skye.xp = 90;
    data.SaveHeroData(skye);

    // 90 + 230 = 320, of which the levels passed on the way to level 4 use up 300. One call can
    // therefore raise several levels, and 20 remains.
    data.IncreaseHeroXP(HeroId::SKYE, 230);
    EXPECT_EQ(data.heroData.at(HeroId::SKYE).xp, 20);
    EXPECT_EQ(data.heroData.at(HeroId::SKYE).level, 4);
    EXPECT_EQ(store().GetInt("hero_SKYE_xp"), 20);
    EXPECT_EQ(store().GetInt("hero_SKYE_level"), 4);

    // Exactly the maximum is still within the level.
    data.IncreaseHeroXP(HeroId::TOM, 100);
    EXPECT_EQ(data.heroData.at(HeroId::TOM).xp, 100);
    EXPECT_EQ(data.heroData.at(HeroId::TOM).level, 1);
    EXPECT_EQ(data.heroData.at(HeroId::TOM).maxXp(), 100);
}

TEST_F(UserDataPurchases, AHeldRecordShowsTheStoreAfterEveryWrite) {
    UserData& data = Start();
    // The reference is taken before the writes and read after them, so a reload has to update the
    // records in place. Replacing the elements of heroData would leave it dangling.
    const HeroData& held = data.heroData.at(HeroId::SHADOW);
    data.SaveCoins(250000);
    EXPECT_TRUE(data.UnlockHero(HeroId::SHADOW));
    EXPECT_TRUE(held.unlocked);
    EXPECT_EQ(held.id, HeroId::SHADOW);
}

} // namespace
} // namespace quorvale
