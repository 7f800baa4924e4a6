/*
 * Pins down how UserData reads and writes the preferences store: defaults, key names, limits on
 * edited values, and which writes refresh the fields in memory. Most tests write through UserData
 * or directly into store(), then load again with Start() over the same store or with Restart()
 * from the file. The last test leaves the fixture aside and uses the process-wide instance with
 * the app's own store. Key names and stored numbers are checked literally because existing save
 * files depend on them.
 */
#include "game/persistence/UserDataFixture.h"

#include "engine/app/LaunchOptions.h"
#include "game/core/ImpossibleException.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace quorvale {
namespace {

using testing::UserDataFixture;

constexpr HeroId HEROES[] = {HeroId::ORMUND, HeroId::SKYE, HeroId::TOM, HeroId::SHADOW, HeroId::LEON};
constexpr MapId MAPS[] = {MapId::GRASSLAND, MapId::TEST};
constexpr UpgradeId UPGRADES[] = {UpgradeId::MAX_HEALTH, UpgradeId::ATTACK_DAMAGE, UpgradeId::ATTACK_COOLDOWN,
                                  UpgradeId::ATTACK_RECOIL_INTENSITY};

class UserDataLoading : public UserDataFixture {};

TEST_F(UserDataLoading, AFreshInstallationHasTheDefaultsAndWritesNothing) {
    UserData& data = Start();
    EXPECT_EQ(data.coins, 3000);
    EXPECT_EQ(data.selectedMap, MapId::GRASSLAND);
    EXPECT_EQ(data.selectedHero, HeroId::ORMUND);
    EXPECT_TRUE(data.sounds);
    EXPECT_TRUE(data.music);
    EXPECT_FALSE(data.swapControls);
    EXPECT_FALSE(data.rated);
    EXPECT_FALSE(data.shared);
    EXPECT_FALSE(data.lynx);
    EXPECT_TRUE(data.firstStart);

    // Asserted rather than expected, so a wrong count ends the test before the lookups below.
    ASSERT_EQ(data.heroData.size(), 5u);
    for (HeroId hero : HEROES) {
        const HeroData& record = data.heroData.at(hero);
        EXPECT_EQ(record.id, hero);
        EXPECT_EQ(record.unlocked, hero == HeroId::ORMUND) << ToString(hero);
        EXPECT_EQ(record.level, 1);
        EXPECT_EQ(record.xp, 0);
        for (UpgradeId upgrade : UPGRADES) {
            EXPECT_EQ(record.GetUpgradeLevel(upgrade), 1) << ToString(hero) << " " << ToString(upgrade);
        }
    }
    ASSERT_EQ(data.mapData.size(), 2u);
    for (MapId map : MAPS) {
        EXPECT_EQ(data.mapData.at(map).id, map);
        EXPECT_EQ(data.mapData.at(map).unlocked, map == MapId::GRASSLAND) << ToString(map);
        EXPECT_EQ(data.mapData.at(map).highscore, 0);
    }
    // Defaults live only in memory: loading fills the fields but must not create keys for them.
    EXPECT_FALSE(store().HasKey(UserData::KEY_COINS));
    EXPECT_FALSE(store().HasKey(UserData::GetHeroUnlockedKey(HeroId::ORMUND)));
}

TEST_F(UserDataLoading, TheInitialCoinsFollowTheActivePreset) {
    // The preset has to be active before Start(), because the coins are set while the data is
    // created. The fixture's TearDown() puts RELEASE back.
    Features::SetActive(Features::DEBUG_ON_DEVICE);
    EXPECT_EQ(Start().coins, 1000000);
}

// The enumerator's name is part of the key, so renaming a hero, map or upgrade would leave its
// saved values under a key that is no longer read.
TEST_F(UserDataLoading, KeysAreBuiltFromTheEnumerationNames) {
    EXPECT_EQ(UserData::GetUpgradeLevelKey(HeroId::ORMUND, UpgradeId::MAX_HEALTH), "hero_ORMUND_MAX_HEALTH");
    EXPECT_EQ(UserData::GetUpgradeLevelKey(HeroId::LEON, UpgradeId::ATTACK_RECOIL_INTENSITY),
              "hero_LEON_ATTACK_RECOIL_INTENSITY");
    EXPECT_EQ(UserData::GetHeroUnlockedKey(HeroId::SKYE), "hero_SKYE_unlocked");
    EXPECT_EQ(UserData::GetHeroLevelKey(HeroId::SHADOW), "hero_SHADOW_level");
    EXPECT_EQ(UserData::GetHeroXpKey(HeroId::TOM), "hero_TOM_xp");
    EXPECT_EQ(UserData::GetMapHighscoreKey(MapId::GRASSLAND), "map_GRASSLAND_highscore");
    EXPECT_EQ(UserData::GetMapUnlockedKey(MapId::TEST), "map_TEST_unlocked");
}

// One integer placed in the store, and the function that fetches the loaded result. Flags are
// converted to 0 or 1 so that one table can hold them beside coins and levels.
struct StoredValueCase {
    std::string key;
    int stored;
    std::function<int(const UserData&)> read;
    int expected;
};

int Coins(const UserData& data) {
    return data.coins;
}

std::function<int(const UserData&)> Upgrade(HeroId hero, UpgradeId upgrade) {
    // Captures by value, since the returned function runs after the parameters are gone.
    return [=](const UserData& data) { return data.heroData.at(hero).GetUpgradeLevel(upgrade); };
}

std::function<int(const UserData&)> HeroUnlocked(HeroId hero) {
    return [=](const UserData& data) { return static_cast<int>(data.heroData.at(hero).unlocked); };
}

std::function<int(const UserData&)> MapUnlocked(MapId map) {
    return [=](const UserData& data) { return static_cast<int>(data.mapData.at(map).unlocked); };
}

// Negative coins become 0, and an upgrade level is cut to a maximum that depends on hero and
// upgrade: 15 reads as 11 for Tom's attack damage, 7 as 6 for Ormund's health. A flag counts as
// unlocked only when it is exactly 1, so 2 and -1 read as locked. A stored 0 also locks Ormund and
// GRASSLAND, which are unlocked when the key is missing.
TEST_F(UserDataLoading, EditedValuesReadByTheCappingRules) {
    const StoredValueCase cases[] = {
        {"coins", -50, Coins, 0},
        {"coins", 0, Coins, 0},
        {"coins", 123456, Coins, 123456},
        {"hero_TOM_ATTACK_DAMAGE", 15, Upgrade(HeroId::TOM, UpgradeId::ATTACK_DAMAGE), 11},
        {"hero_TOM_ATTACK_DAMAGE", 11, Upgrade(HeroId::TOM, UpgradeId::ATTACK_DAMAGE), 11},
        {"hero_ORMUND_MAX_HEALTH", 7, Upgrade(HeroId::ORMUND, UpgradeId::MAX_HEALTH), 6},
        {"hero_LEON_ATTACK_COOLDOWN", 13, Upgrade(HeroId::LEON, UpgradeId::ATTACK_COOLDOWN), 12},
        {"hero_SKYE_ATTACK_RECOIL_INTENSITY", 99, Upgrade(HeroId::SKYE, UpgradeId::ATTACK_RECOIL_INTENSITY),
         10},
        // Nothing limits an upgrade level from below.
        {"hero_SHADOW_ATTACK_COOLDOWN", -3, Upgrade(HeroId::SHADOW, UpgradeId::ATTACK_COOLDOWN), -3},
        {"hero_SKYE_unlocked", 2, HeroUnlocked(HeroId::SKYE), 0},
        {"hero_SKYE_unlocked", -1, HeroUnlocked(HeroId::SKYE), 0},
        {"hero_SKYE_unlocked", 1, HeroUnlocked(HeroId::SKYE), 1},
        {"hero_ORMUND_unlocked", 0, HeroUnlocked(HeroId::ORMUND), 0},
        {"map_TEST_unlocked", 2, MapUnlocked(MapId::TEST), 0},
        {"map_TEST_unlocked", 1, MapUnlocked(MapId::TEST), 1},
        {"map_GRASSLAND_unlocked", 0, MapUnlocked(MapId::GRASSLAND), 0},
    };
    for (const StoredValueCase& c : cases) {
        // Keys of earlier cases stay in the shared store. That does no harm, as each case reads
        // only its own key and a repeated key is overwritten before Start() loads it.
        store().SetInt(c.key, c.stored);
        EXPECT_EQ(c.read(Start()), c.expected) << c.key << " = " << c.stored;
    }
}

TEST_F(UserDataLoading, EveryWriteSurvivesARestart) {
    UserData& data = Start();
    data.SaveCoins(4321);
    data.SetSounds(false);
    data.SetMusic(false);
    data.SetSwapControls(true);
    data.SetLynx(true);
    data.MarkAsRated();
    data.MarkAsShared();
    // Called for its effect: the next start then reads firstStart as false.
    data.WasFirstStart();
    data.SetSelectedMap(MapId::TEST);
    data.SetSelectedHero(HeroId::LEON);
    // Records are edited as copies; nothing reaches the store until SaveHeroData() or
    // SaveMapData() is called.
    HeroData leon = data.heroData.at(HeroId::LEON);
    leon.unlocked = true;
    leon.level = 4;
    leon.xp = 55;
    // The four levels differ, so two upgrades with swapped keys would be noticed.
    leon.maxHealthLevel = 2;
    leon.attackDamageLevel = 3;
    leon.attackCooldownLevel = 4;
    leon.attackRecoilIntensityLevel = 5;
    data.SaveHeroData(leon);
    MapData test = data.mapData.at(MapId::TEST);
    test.unlocked = true;
    test.highscore = 999;
    data.SaveMapData(test);

    // Destroys the object behind `data`; from here on only `again` is valid.
    const UserData& again = Restart();
    EXPECT_EQ(again.coins, 4321);
    EXPECT_FALSE(again.sounds);
    EXPECT_FALSE(again.music);
    EXPECT_TRUE(again.swapControls);
    EXPECT_TRUE(again.lynx);
    EXPECT_TRUE(again.rated);
    EXPECT_TRUE(again.shared);
    EXPECT_FALSE(again.firstStart);
    EXPECT_EQ(again.selectedMap, MapId::TEST);
    EXPECT_EQ(again.selectedHero, HeroId::LEON);
    const HeroData& hero = again.heroData.at(HeroId::LEON);
    EXPECT_TRUE(hero.unlocked);
    EXPECT_EQ(hero.level, 4);
    EXPECT_EQ(hero.xp, 55);
    EXPECT_EQ(hero.maxHealthLevel, 2);
    EXPECT_EQ(hero.attackDamageLevel, 3);
    EXPECT_EQ(hero.attackCooldownLevel, 4);
    EXPECT_EQ(hero.attackRecoilIntensityLevel, 5);
    EXPECT_TRUE(again.mapData.at(MapId::TEST).unlocked);
    EXPECT_EQ(again.mapData.at(MapId::TEST).highscore, 999);
    // Hero and map flags are integers, the settings the store's own booleans.
    EXPECT_EQ(store().GetInt("hero_LEON_unlocked", -1), 1);
    EXPECT_EQ(store().GetInt("map_TEST_unlocked", -1), 1);
    EXPECT_TRUE(store().GetBool("swap_controls", false));
    // The selection is stored as the enumerator's number, 4 for LEON, so reordering HeroId would
    // make old saves select another hero.
    EXPECT_EQ(store().GetInt("selected_hero", -1), 4);
}

TEST_F(UserDataLoading, EveryWriteReloadsAllKeys) {
    UserData& data = Start();
    // Changed behind the data's back, as another writer of the store would.
    store().SetInt(UserData::KEY_COINS, 777);
    store().SetInt(UserData::GetHeroLevelKey(HeroId::TOM), 9);
    // The fields are a copy made at load time and do not follow the store by themselves.
    EXPECT_EQ(data.coins, 3000);

    // Music has nothing to do with coins or Tom's level, so their new values show that the setter
    // reloads everything, not just its own key.
    data.SetMusic(false);
    EXPECT_EQ(data.coins, 777);
    EXPECT_EQ(data.heroData.at(HeroId::TOM).level, 9);
}

// SaveHeroLevel() changes the store alone. The record in memory stays at 1 until Load(), while
// LoadHeroLevel() reads the stored 3 directly. Code that needs the new level at once must not rely
// on heroData after such a call.
TEST_F(UserDataLoading, SingleWritersDoNotReload) {
    UserData& data = Start();
    data.SaveHeroLevel(HeroId::SKYE, 3);
    EXPECT_EQ(data.heroData.at(HeroId::SKYE).level, 1);
    EXPECT_EQ(data.LoadHeroLevel(HeroId::SKYE), 3);
    data.Load();
    EXPECT_EQ(data.heroData.at(HeroId::SKYE).level, 3);
}

TEST_F(UserDataLoading, ADebugPresetStartsEveryRunAsAFreshInstallation) {
    UserData& first = Start();
    first.SaveCoins(50);
    first.SetMusic(false);
    first.UnlockMap(MapId::TEST);

    // Switched before Restart(), since the preset takes effect while the data is created.
    Features::SetActive(Features::DEBUG);
    const UserData& again = Restart();
    EXPECT_EQ(again.coins, Features::DEBUG.initialCoins);
    EXPECT_TRUE(again.music);
    EXPECT_FALSE(again.mapData.at(MapId::TEST).unlocked);
    // The first run wrote this key, so its absence shows that the stored values were deleted and
    // not merely passed over.
    EXPECT_FALSE(store().HasKey(UserData::KEY_MUSIC));
}

TEST_F(UserDataLoading, AnUpgradeOutsideTheFourIsImpossible) {
    HeroData record;
    // The values 4 and -1 lie just past either end of the valid upgrades. Reading and writing both
    // throw, rather than falling back to some level.
    EXPECT_THROW(record.GetUpgradeLevel(static_cast<UpgradeId>(4)), ImpossibleException);
    EXPECT_THROW(record.SetUpgradeLevel(static_cast<UpgradeId>(-1), 2), ImpossibleException);
}

TEST(UserDataInstance, ThreadsThatAskAtOnceShareOneInstanceOverTheAppStore) {
    testing::TemporaryDirectory directory;
    // Must be set before the first Get(), so that the app's store opens in the temporary
    // directory.
    engine::LaunchOptions::Current().dataDirectory = directory.path().string();

    // Sized in advance with one slot per thread: each thread writes a different element and the
    // vector never reallocates, so no lock is needed.
    std::vector<UserData*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i) {
        // The index is captured by value because the loop goes on changing it while the threads
        // run.
        threads.emplace_back([&seen, i] { seen[i] = &UserData::Get(); });
    }
    // Joining makes the threads' writes visible here before the pointers are compared.
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (UserData* each : seen) {
        EXPECT_EQ(each, seen.front());
    }
    UserData& data = UserData::Get();
    EXPECT_EQ(&data, seen.front());
    EXPECT_EQ(data.coins, 3000);

    data.SaveCoins(12);
    // Reading through Default() shows that the shared instance writes to the app's store and not
    // to one of its own.
    EXPECT_EQ(engine::PreferencesStore::Default().GetInt(UserData::KEY_COINS), 12);
    EXPECT_TRUE(std::filesystem::exists(directory.path() / engine::PreferencesStore::kFileName));
    // The options are process-wide and the directory is removed when the test ends, so the path
    // must not stay set for later tests.
    engine::LaunchOptions::Current().dataDirectory.reset();
}

} // namespace
} // namespace quorvale
