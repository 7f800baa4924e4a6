/*
 * Holds the player's progress and settings in fields filled from a preferences store. Load fills
 * all of them at once, and most changes write to the store first and then call Load, so the fields
 * follow the store rather than the other way round. A change that touches several keys collects
 * them in a PreferenceChanges and hands them over through Commit. Purchases and rewards work on a
 * copy of the hero or map record and put the new coin total in the same batch. Get creates the
 * shared instance on first use, while Create makes a separate one on a given store.
 */
#include "game/persistence/UserData.h"

#include "game/core/Features.h"
#include "game/heroes/HeroSpecification.h"
#include "game/heroes/MapSpecification.h"
#include "game/persistence/BatterySaver.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace quorvale {
namespace {

// Loading and saving a hero both walk this list, so an upgrade left out of it would be neither
// read nor written.
constexpr std::array<UpgradeId, kUpgradeIdCount> UPGRADES = {
    UpgradeId::MAX_HEALTH,
    UpgradeId::ATTACK_DAMAGE,
    UpgradeId::ATTACK_COOLDOWN,
    UpgradeId::ATTACK_RECOIL_INTENSITY,
};

// The key is made of the hero's name and a suffix, as in "hero_" + name + "_level". Changing the
// prefix, the name or a suffix cuts existing records off, and they then read as their defaults.
std::string HeroKey(HeroId id, std::string_view suffix) {
    return "hero_" + std::string(ToString(id)) + "_" + std::string(suffix);
}

std::string MapKey(MapId id, std::string_view suffix) {
    return "map_" + std::string(ToString(id)) + "_" + std::string(suffix);
}

// Owns the app's instance until the process ends; `instance` is the lock-free view of it.
std::unique_ptr<UserData>& OwnedInstance() {
    static std::unique_ptr<UserData> owned;
    return owned;
}

} // namespace

std::atomic<UserData*> UserData::instance{nullptr};
std::mutex UserData::mutex;

UserData::UserData(engine::PreferencesStore* store) : store_(store) {}

// The first check needs no lock: the acquire load pairs with the release store below, so a thread
// that sees the pointer also sees the loaded fields. Threads that find null queue on the mutex and
// check again, so one of them creates the instance.
UserData& UserData::Get() {
    if (UserData* existing = instance.load(std::memory_order_acquire)) {
        return *existing;
    }
    std::lock_guard lock(mutex);
    if (UserData* existing = instance.load(std::memory_order_relaxed)) {
        return *existing;
    }
    // Runs with the mutex held and the pointer still null, so nothing called from Create may call
    // Get, which would lock the mutex a second time.
    OwnedInstance() = Create();
    instance.store(OwnedInstance().get(), std::memory_order_release);
    return *OwnedInstance();
}

// A null store means the default one. The optional wipe comes before Load, so that the fields
// start from the defaults.
std::unique_ptr<UserData> UserData::Create(engine::PreferencesStore* store) {
    std::unique_ptr<UserData> created(new UserData(store));
    if (Features::Get().deleteUserDataOnStartup) {
        created->store().DeleteAll();
    }
    created->Load();
    return created;
}

engine::PreferencesStore& UserData::store() const {
    return store_ != nullptr ? *store_ : engine::PreferencesStore::Default();
}

// Also runs after each setting is saved, so it has to be repeatable: it overwrites the fields and
// applies the battery saver again each time.
void UserData::Load() {
    const engine::PreferencesStore& prefs = store();
    selectedMap = static_cast<MapId>(prefs.GetInt(KEY_SELECTED_MAP, static_cast<int>(DEF_SELECTED_MAP)));
    selectedHero = static_cast<HeroId>(prefs.GetInt(KEY_SELECTED_HERO, static_cast<int>(DEF_SELECTED_HERO)));
    // A negative stored total reads as 0.
    coins = std::max(prefs.GetInt(KEY_COINS, GetDefCoins()), 0);
    sounds = prefs.GetBool(KEY_SOUNDS, DEF_SOUNDS);
    music = prefs.GetBool(KEY_MUSIC, DEF_MUSIC);
    swapControls = prefs.GetBool(KEY_SWAP_CONTROLS, DEF_SWAP_CONTROLS);
    rated = prefs.GetBool(KEY_RATED, DEF_RATED);
    shared = prefs.GetBool(KEY_SHARED, DEF_SHARED);
    shareRewardPending = prefs.GetBool(KEY_SHARE_REWARD_PENDING, DEF_SHARE_REWARD_PENDING);
    lynx = prefs.GetBool(KEY_LYNX, DEF_LYNX);
    firstStart = prefs.GetBool(KEY_FIRST_START, DEF_FIRST_START);
    controlSize = ControlSizeFromInt(prefs.GetInt(KEY_CONTROL_SIZE, static_cast<int>(DEF_CONTROL_SIZE)));
    batterySaver = prefs.GetBool(KEY_BATTERY_SAVER, DEF_BATTERY_SAVER);
    readableCrowds = prefs.GetBool(KEY_READABLE_CROWDS, DEF_READABLE_CROWDS);
    vibration = prefs.GetBool(KEY_VIBRATION, DEF_VIBRATION);
    fullscreen = prefs.GetBool(KEY_FULLSCREEN, DEF_FULLSCREEN);
    ApplyBatterySaver(batterySaver);
    // Counts through the enum's numbers, so hero ids must run from 0 without gaps; the same holds
    // for the map ids below.
    for (int32_t value = 0; value < kHeroIdCount; ++value) {
        const auto id = static_cast<HeroId>(value);
        heroData[id] = LoadHeroData(id);
    }
    for (int32_t value = 0; value < kMapIdCount; ++value) {
        const auto id = static_cast<MapId>(value);
        mapData[id] = LoadMapData(id);
    }
}

HeroData UserData::LoadHeroData(HeroId id) const {
    HeroData data;
    data.id = id;
    data.unlocked = LoadHeroUnlocked(id);
    data.level = LoadHeroLevel(id);
    data.xp = LoadHeroXp(id);
    for (UpgradeId upgrade : UPGRADES) {
        data.SetUpgradeLevel(upgrade, LoadUpgradeLevel(id, upgrade));
    }
    return data;
}

MapData UserData::LoadMapData(MapId id) const {
    MapData data;
    data.id = id;
    data.highscore = LoadMapHighscore(id);
    data.unlocked = LoadMapUnlocked(id);
    return data;
}

std::string UserData::GetHeroUnlockedKey(HeroId id) {
    return HeroKey(id, "unlocked");
}

std::string UserData::GetHeroLevelKey(HeroId id) {
    return HeroKey(id, "level");
}

std::string UserData::GetHeroXpKey(HeroId id) {
    return HeroKey(id, "xp");
}

std::string UserData::GetUpgradeLevelKey(HeroId heroId, UpgradeId upgradeId) {
    return HeroKey(heroId, ToString(upgradeId));
}

std::string UserData::GetMapUnlockedKey(MapId id) {
    return MapKey(id, "unlocked");
}

std::string UserData::GetMapHighscoreKey(MapId id) {
    return MapKey(id, "highscore");
}

int UserData::GetDefCoins() {
    return Features::Get().initialCoins;
}

// The hero numbered 0 starts unlocked and the others locked. The result is an int because it
// serves as the default of an int preference.
int UserData::GetDefHeroUnlocked(HeroId id) {
    return BoolToInt(static_cast<int32_t>(id) == 0);
}

int UserData::GetDefMapUnlocked(MapId id) {
    return BoolToInt(static_cast<int32_t>(id) == 0);
}

int UserData::BoolToInt(bool value) {
    return value ? 1 : 0;
}

// Just 1 counts as true; a stored 2 would read as false.
bool UserData::IntToBool(int value) {
    return value == 1;
}

bool UserData::LoadHeroUnlocked(HeroId id) const {
    return IntToBool(store().GetInt(GetHeroUnlockedKey(id), GetDefHeroUnlocked(id)));
}

int UserData::LoadHeroLevel(HeroId id) const {
    return store().GetInt(GetHeroLevelKey(id), DEF_HERO_LEVEL);
}

int UserData::LoadHeroXp(HeroId id) const {
    return store().GetInt(GetHeroXpKey(id), DEF_HERO_XP);
}

int UserData::LoadUpgradeLevel(HeroId heroId, UpgradeId upgradeId) const {
    const int stored = store().GetInt(GetUpgradeLevelKey(heroId, upgradeId), DEF_UPGRADE_LEVEL);
    // A stored level above the present maximum reads as that maximum, and the lower value goes
    // back to the store when the hero is next saved.
    return std::min(stored, HeroSpecification::GetMaxUpgradeLevel(upgradeId));
}

bool UserData::LoadMapUnlocked(MapId id) const {
    return IntToBool(store().GetInt(GetMapUnlockedKey(id), GetDefMapUnlocked(id)));
}

int UserData::LoadMapHighscore(MapId id) const {
    return store().GetInt(GetMapHighscoreKey(id), DEF_MAP_HIGHSCORE);
}

// Like the other savers of a single hero or map value below, this writes the store without calling
// Load, so heroData shows the old value until the next Load.
void UserData::SaveHeroUnlocked(HeroId id, bool unlocked) {
    store().SetInt(GetHeroUnlockedKey(id), BoolToInt(unlocked));
}

void UserData::SaveHeroLevel(HeroId id, int level) {
    store().SetInt(GetHeroLevelKey(id), level);
}

void UserData::SaveHeroXp(HeroId id, int xp) {
    store().SetInt(GetHeroXpKey(id), xp);
}

void UserData::SaveUpgradeLevel(HeroId heroId, UpgradeId upgradeId, int level) {
    store().SetInt(GetUpgradeLevelKey(heroId, upgradeId), level);
}

void UserData::SaveMapUnlocked(MapId id, bool unlocked) {
    store().SetInt(GetMapUnlockedKey(id), BoolToInt(unlocked));
}

void UserData::SaveMapHighscore(MapId id, int highscore) {
    store().SetInt(GetMapHighscoreKey(id), highscore);
}

// Takes the new total, not an amount to add.
void UserData::SaveCoins(int amount) {
    store().SetInt(KEY_COINS, amount);
    Load();
}

void UserData::SaveSounds(bool value) {
    store().SetBool(KEY_SOUNDS, value);
    Load();
}

void UserData::SaveMusic(bool value) {
    store().SetBool(KEY_MUSIC, value);
    Load();
}

void UserData::SaveSwapControls(bool value) {
    store().SetBool(KEY_SWAP_CONTROLS, value);
    Load();
}

void UserData::SaveRated(bool value) {
    store().SetBool(KEY_RATED, value);
    Load();
}

void UserData::SaveShared(bool value) {
    store().SetBool(KEY_SHARED, value);
    Load();
}

void UserData::SaveLynx(bool value) {
    store().SetBool(KEY_LYNX, value);
    Load();
}

void UserData::SaveFirstStart(bool value) {
    store().SetBool(KEY_FIRST_START, value);
    Load();
}

void UserData::SaveControlSize(ControlSize size) {
    store().SetInt(KEY_CONTROL_SIZE, static_cast<int>(size));
    Load();
}

void UserData::SaveBatterySaver(bool value) {
    store().SetBool(KEY_BATTERY_SAVER, value);
    Load();
}

void UserData::SaveReadableCrowds(bool value) {
    store().SetBool(KEY_READABLE_CROWDS, value);
    Load();
}

std::string UserData::BackUp() const {
    return engine::ProgressBackup::Write(store());
}

engine::ProgressBackup::Outcome UserData::Restore(std::string_view backup) {
    engine::ProgressBackup::Outcome outcome = engine::ProgressBackup::Restore(store(), backup);
    // The fields are reread after a successful restore; otherwise they stay as they are, and the
    // outcome tells the caller.
    if (outcome.restored) {
        Load();
    }
    return outcome;
}

void UserData::SaveVibration(bool value) {
    store().SetBool(KEY_VIBRATION, value);
    Load();
}

void UserData::SaveFullscreen(bool value) {
    store().SetBool(KEY_FULLSCREEN, value);
    Load();
}

void UserData::SaveSelectedMap(MapId id) {
    store().SetInt(KEY_SELECTED_MAP, static_cast<int>(id));
    Load();
}

void UserData::SaveSelectedHero(HeroId id) {
    store().SetInt(KEY_SELECTED_HERO, static_cast<int>(id));
    Load();
}

// Writes the whole record, so the caller should start from a current copy, or older values in it
// replace newer ones.
void UserData::SaveHeroData(const HeroData& data) {
    engine::PreferenceChanges changes;
    AddHeroData(changes, data);
    Commit(changes);
}

void UserData::SaveMapData(const MapData& data) {
    engine::PreferenceChanges changes;
    AddMapData(changes, data);
    Commit(changes);
}

// Stores the pending flag along with the shared one, so a reward still owed is known after a
// restart, until GrantShareReward clears it.
void UserData::StartShareReward() {
    engine::PreferenceChanges changes;
    changes.SetBool(KEY_SHARED, true);
    changes.SetBool(KEY_SHARE_REWARD_PENDING, true);
    Commit(changes);
}

bool UserData::GrantShareReward(int amount) {
    if (!shareRewardPending) {
        return false;
    }
    engine::PreferenceChanges changes;
    changes.SetInt(KEY_COINS, AddCoins(coins, amount));
    // Cleared in the same batch that adds the coins. Commit reloads the field, so a second call
    // returns false and pays nothing.
    changes.SetBool(KEY_SHARE_REWARD_PENDING, false);
    Commit(changes);
    return true;
}

bool UserData::BuyIfPossible(int price) {
    // A price equal to the coins is accepted: 50 coins and a price of 50 leave 0.
    if (coins < price) {
        return false;
    }
    SaveCoins(coins - price);
    return true;
}

bool UserData::UnlockHero(HeroId id) {
    const int price = HeroSpecification::GetUnlockPrice(id);
    if (heroData.at(id).unlocked || !CanBuy(price)) {
        return false;
    }
    // Changes a copy; the field itself takes the new state when Commit reloads it.
    HeroData hero = heroData.at(id);
    hero.unlocked = true;
    engine::PreferenceChanges changes;
    // The price and the unlocked record go into one batch, so that neither is handed to the store
    // without the other.
    changes.SetInt(KEY_COINS, coins - price);
    AddHeroData(changes, hero);
    Commit(changes);
    return true;
}

bool UserData::UnlockMap(MapId id) {
    const int price = MapSpecification::GetUnlockPrice(id);
    // Both refusals come before anything is written, so a false result leaves coins and map
    // untouched.
    if (mapData.at(id).unlocked || !CanBuy(price)) {
        return false;
    }
    MapData map = mapData.at(id);
    map.unlocked = true;
    engine::PreferenceChanges changes;
    changes.SetInt(KEY_COINS, coins - price);
    AddMapData(changes, map);
    Commit(changes);
    return true;
}

bool UserData::Upgrade(HeroId heroId, UpgradeId upgradeId) {
    HeroData hero = heroData.at(heroId);
    const int level = hero.GetUpgradeLevel(upgradeId);
    // Checked before the price, so a hero at the maximum is never charged.
    if (level >= HeroSpecification::GetMaxUpgradeLevel(upgradeId)) {
        return false;
    }
    const int price = HeroSpecification::GetUpgradePrice(upgradeId);
    if (!CanBuy(price)) {
        return false;
    }
    // Raises by one step per call: from two below the maximum, two paid calls reach it and a third
    // returns false.
    hero.SetUpgradeLevel(upgradeId, level + 1);
    engine::PreferenceChanges changes;
    changes.SetInt(KEY_COINS, coins - price);
    AddHeroData(changes, hero);
    Commit(changes);
    return true;
}

bool UserData::UpdateMapScore(MapId id, int score) {
    // An equal score is not a new highscore: with 120 stored, 120 returns false and 121 is saved.
    if (mapData.at(id).highscore >= score) {
        return false;
    }
    MapData map = mapData.at(id);
    map.highscore = score;
    SaveMapData(map);
    return true;
}

// Coins are added whatever the score, while the map record joins the batch just for a new
// highscore. The result is worked out before Commit, because the reload afterwards would make the
// stored highscore equal to the score.
bool UserData::FinishRound(MapId id, int collectedCoins, int score) {
    engine::PreferenceChanges changes;
    changes.SetInt(KEY_COINS, AddCoins(coins, collectedCoins));
    MapData map = mapData.at(id);
    const bool newHighscore = map.highscore < score;
    if (newHighscore) {
        map.highscore = score;
        AddMapData(changes, map);
    }
    Commit(changes);
    return newHighscore;
}

void UserData::IncreaseHeroXP(HeroId id, int amount) {
    HeroData hero = heroData.at(id);
    hero.xp += amount;
    // Loops because one amount can be worth several levels: 90 xp plus 120 is 210, which gives two
    // levels and leaves 10. Exactly 100 stays as it is, since the comparison is strict.
    while (hero.xp > hero.maxXp()) {
        ++hero.level;
        hero.xp -= hero.maxXp();
    }
    SaveHeroData(hero);
}

bool UserData::ProgressUnsaved() const {
    return store().unsaved();
}

// Returns true once for each stretch of unsaved progress, then false until a call finds the
// progress saved and resets the flag. A later failure is thus reported again, provided this was
// called in between.
bool UserData::TakeUnsavedProgressNotice() {
    if (!ProgressUnsaved()) {
        unsavedProgressTold_ = false;
        return false;
    }
    if (unsavedProgressTold_) {
        return false;
    }
    unsavedProgressTold_ = true;
    return true;
}

int UserData::AddCoins(int coins, int amount) {
    // Added in 64 bits and clamped, so a full purse stays full: 2147483647 plus 5 gives 2147483647
    // instead of wrapping to a negative number. A sum below zero is kept here and reads as 0 in
    // Load.
    const int64_t sum = int64_t{coins} + amount;
    return static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Only fills the batch; nothing reaches the store until Commit, so callers can add coins to the
// same batch.
void UserData::AddHeroData(engine::PreferenceChanges& changes, const HeroData& data) {
    changes.SetInt(GetHeroLevelKey(data.id), data.level);
    changes.SetInt(GetHeroUnlockedKey(data.id), BoolToInt(data.unlocked));
    changes.SetInt(GetHeroXpKey(data.id), data.xp);
    for (UpgradeId upgrade : UPGRADES) {
        changes.SetInt(GetUpgradeLevelKey(data.id, upgrade), data.GetUpgradeLevel(upgrade));
    }
}

void UserData::AddMapData(engine::PreferenceChanges& changes, const MapData& data) {
    changes.SetInt(GetMapHighscoreKey(data.id), data.highscore);
    changes.SetInt(GetMapUnlockedKey(data.id), BoolToInt(data.unlocked));
}

// Load has to follow Apply: read earlier, the fields would keep the old values, and the next
// purchase would count from the old coin total.
void UserData::Commit(const engine::PreferenceChanges& changes) {
    store().Apply(changes);
    Load();
}

} // namespace quorvale
