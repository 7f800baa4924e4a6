#pragma once

#include "engine/platform/Obscured.h"
#include "engine/platform/PreferencesStore.h"
#include "engine/platform/ProgressBackup.h"
#include "game/core/HeroId.h"
#include "game/core/MapId.h"
#include "game/core/UpgradeId.h"
#include "game/persistence/ControlSize.h"
#include "game/persistence/HeroData.h"
#include "game/persistence/MapData.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace quorvale {

// Everything the game remembers between runs, kept in the preferences store. Every write is
// followed by a full reload, so memory always equals the store, and every game action is one write
// of the store, so a crash keeps all of the action or none of it. Main thread only, except Get().
class UserData {
public:
    static constexpr const char* KEY_MUSIC = "music";
    static constexpr const char* KEY_SOUNDS = "sounds";
    static constexpr const char* KEY_SWAP_CONTROLS = "swap_controls";
    static constexpr const char* KEY_COINS = "coins";
    static constexpr const char* KEY_RATED = "rated";
    static constexpr const char* KEY_SHARED = "shared";
    static constexpr const char* KEY_SHARE_REWARD_PENDING = "share_reward_pending";
    static constexpr const char* KEY_LYNX = "lynx";
    static constexpr const char* KEY_FIRST_START = "first_start";
    static constexpr const char* KEY_CONTROL_SIZE = "control_size";
    static constexpr const char* KEY_BATTERY_SAVER = "battery_saver";
    static constexpr const char* KEY_READABLE_CROWDS = "readable_crowds";
    static constexpr const char* KEY_VIBRATION = "vibration";
    static constexpr const char* KEY_FULLSCREEN = "fullscreen";
    const std::string KEY_SELECTED_MAP = "selected_map";
    const std::string KEY_SELECTED_HERO = "selected_hero";

    static constexpr MapId DEF_SELECTED_MAP = MapId::GRASSLAND;
    static constexpr HeroId DEF_SELECTED_HERO = HeroId::ORMUND;
    static constexpr int DEF_HERO_XP = 0;
    static constexpr int DEF_UPGRADE_LEVEL = 1;
    static constexpr int DEF_HERO_LEVEL = 1;
    static constexpr int DEF_MAP_HIGHSCORE = 0;
    static constexpr bool DEF_SOUNDS = true;
    static constexpr bool DEF_MUSIC = true;
    static constexpr bool DEF_SWAP_CONTROLS = false;
    static constexpr bool DEF_RATED = false;
    static constexpr bool DEF_SHARED = false;
    static constexpr bool DEF_SHARE_REWARD_PENDING = false;
    static constexpr bool DEF_LYNX = false;
    static constexpr bool DEF_FIRST_START = true;
    static constexpr ControlSize DEF_CONTROL_SIZE = ControlSize::NORMAL;
    static constexpr bool DEF_BATTERY_SAVER = false;
    static constexpr bool DEF_READABLE_CROWDS = false;
    static constexpr bool DEF_VIBRATION = true;
    static constexpr bool DEF_FULLSCREEN = true;

    MapId selectedMap = DEF_SELECTED_MAP;
    HeroId selectedHero = DEF_SELECTED_HERO;
    engine::Obscured<int> coins = 0;
    // One record per hero and per map. A reload refreshes the records in place, so a reference
    // into these maps stays valid and shows the stored values after every write.
    std::map<HeroId, HeroData> heroData;
    std::map<MapId, MapData> mapData;
    engine::Obscured<bool> lynx = DEF_LYNX;
    engine::Obscured<bool> sounds = DEF_SOUNDS;
    engine::Obscured<bool> music = DEF_MUSIC;
    engine::Obscured<bool> swapControls = DEF_SWAP_CONTROLS;
    // The rating request was answered and is not shown again.
    engine::Obscured<bool> rated = DEF_RATED;
    // The share reward was given.
    engine::Obscured<bool> shared = DEF_SHARED;
    // Sharing was pressed and its reward is not credited yet.
    engine::Obscured<bool> shareRewardPending = DEF_SHARE_REWARD_PENDING;
    // The welcome dialog has not been shown yet.
    engine::Obscured<bool> firstStart = DEF_FIRST_START;
    // Comfort settings. An unknown stored size reads as the normal one.
    ControlSize controlSize = DEF_CONTROL_SIZE;
    // Caps the frame rate and thins out particles, so a phone runs cooler.
    engine::Obscured<bool> batterySaver = DEF_BATTERY_SAVER;
    // Outlines the hero in a crowd and makes monsters' wind-ups stand out.
    engine::Obscured<bool> readableCrowds = DEF_READABLE_CROWDS;
    // Short vibrations on a hit, a blast nearby and a charged supermode, where the device has them.
    engine::Obscured<bool> vibration = DEF_VIBRATION;
    // The first touch in the menu asks the browser for the whole screen.
    engine::Obscured<bool> fullscreen = DEF_FULLSCREEN;

    // The app's instance over the app's store, created at the first call from any thread.
    static UserData& Get();
    // Starts the way the app's instance does: wipes the store when the active preset asks for it,
    // then loads. Without a store, the app's store is used.
    static std::unique_ptr<UserData> Create(engine::PreferencesStore* store = nullptr);

    UserData(const UserData&) = delete;
    UserData& operator=(const UserData&) = delete;

    void Load();
    HeroData LoadHeroData(HeroId id) const;
    MapData LoadMapData(MapId id) const;

    static std::string GetHeroUnlockedKey(HeroId id);
    static std::string GetHeroLevelKey(HeroId id);
    static std::string GetHeroXpKey(HeroId id);
    static std::string GetUpgradeLevelKey(HeroId heroId, UpgradeId upgradeId);
    static std::string GetMapUnlockedKey(MapId id);
    static std::string GetMapHighscoreKey(MapId id);
    // The preset's initial coins.
    static int GetDefCoins();
    // Only the first hero and the first map are unlocked from the start.
    static int GetDefHeroUnlocked(HeroId id);
    static int GetDefMapUnlocked(MapId id);
    static int BoolToInt(bool value);
    // Only 1 is true.
    static bool IntToBool(int value);

    // Single keys, without the reload.
    bool LoadHeroUnlocked(HeroId id) const;
    int LoadHeroLevel(HeroId id) const;
    int LoadHeroXp(HeroId id) const;
    // Capped at the upgrade's maximum level; nothing limits it from below.
    int LoadUpgradeLevel(HeroId heroId, UpgradeId upgradeId) const;
    bool LoadMapUnlocked(MapId id) const;
    int LoadMapHighscore(MapId id) const;
    void SaveHeroUnlocked(HeroId id, bool unlocked);
    void SaveHeroLevel(HeroId id, int level);
    void SaveHeroXp(HeroId id, int xp);
    void SaveUpgradeLevel(HeroId heroId, UpgradeId upgradeId, int level);
    void SaveMapUnlocked(MapId id, bool unlocked);
    void SaveMapHighscore(MapId id, int highscore);

    // Each writes its key (or the record's keys, together) and then reloads everything.
    void SaveCoins(int amount);
    void SaveSounds(bool value);
    void SaveMusic(bool value);
    void SaveSwapControls(bool value);
    void SaveRated(bool value);
    void SaveShared(bool value);
    void SaveLynx(bool value);
    void SaveFirstStart(bool value);
    void SaveControlSize(ControlSize size);
    void SaveBatterySaver(bool value);
    void SaveReadableCrowds(bool value);
    void SaveVibration(bool value);
    void SaveFullscreen(bool value);
    void SaveSelectedMap(MapId id);
    void SaveSelectedHero(HeroId id);
    void SaveHeroData(const HeroData& data);
    void SaveMapData(const MapData& data);

    void SetSounds(bool value) { SaveSounds(value); }
    void SetMusic(bool value) { SaveMusic(value); }
    void SetSwapControls(bool value) { SaveSwapControls(value); }
    void SetLynx(bool value) { SaveLynx(value); }
    void SetSelectedMap(MapId id) { SaveSelectedMap(id); }
    void SetSelectedHero(HeroId id) { SaveSelectedHero(id); }
    void MarkAsRated() { SaveRated(true); }
    void MarkAsShared() { SaveShared(true); }
    // Sharing was pressed: the flag and the reward it owes, in one write.
    void StartShareReward();
    // Credits the owed share reward and clears the debt in the same write, so no crash can credit
    // it twice or lose it. False when nothing is owed.
    bool GrantShareReward(int amount);
    // The welcome dialog has been shown.
    void WasFirstStart() { SaveFirstStart(false); }

    bool CanBuy(int price) const { return coins >= price; }
    // Nothing changes when the coins do not reach the price.
    bool BuyIfPossible(int price);
    // The amount may be negative. The sum stops at the largest int instead of wrapping round.
    void ModifyCoinAmount(int amount) { SaveCoins(AddCoins(coins, amount)); }
    // False without charging when the hero is already unlocked.
    bool UnlockHero(HeroId id);
    bool UnlockMap(MapId id);
    // Priced for the hero selected in the menu. At the upgrade's maximum level it is refused and
    // charges nothing.
    bool Upgrade(HeroId heroId, UpgradeId upgradeId);
    // True only for a new highscore; an equal score writes nothing.
    bool UpdateMapScore(MapId id, int score);
    // The end of a round: credits the collected coins and records the score (as ModifyCoinAmount
    // and UpdateMapScore do) in one write. True for a new highscore.
    bool FinishRound(MapId id, int collectedCoins, int score);
    // Every full 100 beyond the level's maximum experience becomes one level.
    void IncreaseHeroXP(HeroId id, int amount);

    // Everything stored, as one file for the player to keep.
    std::string BackUp() const;
    // Replaces everything stored by a backup and reloads; a damaged or edited backup changes nothing.
    engine::ProgressBackup::Outcome Restore(std::string_view backup);

    // The last write could not be saved to the disk: the game goes on with the change, but it is
    // lost when the app ends unless a later write gets through.
    bool ProgressUnsaved() const;
    // True once when progress stops being saved, so the player is told once; after a write that
    // gets through, a new failure is told again.
    bool TakeUnsavedProgressNotice();

private:
    explicit UserData(engine::PreferencesStore* store);

    engine::PreferencesStore& store() const;
    static int AddCoins(int coins, int amount);
    static void AddHeroData(engine::PreferenceChanges& changes, const HeroData& data);
    static void AddMapData(engine::PreferenceChanges& changes, const MapData& data);
    // One write of the store for all the changes, then the reload.
    void Commit(const engine::PreferenceChanges& changes);

    static std::atomic<UserData*> instance;
    static std::mutex mutex;

    // Null for the app's store, which is looked up at every use because it is opened again when
    // the persistent directory changes.
    engine::PreferencesStore* store_;
    bool unsavedProgressTold_ = false;
};

} // namespace quorvale
