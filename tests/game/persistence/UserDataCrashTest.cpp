#include "support/TemporaryDirectory.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PreferencesStore.h"
#include "game/core/Features.h"
#include "game/heroes/HeroSpecification.h"
#include "game/persistence/UserData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace quorvale {
namespace {

constexpr const char* kIntegrityKey = "crash-test";
constexpr HeroId HEROES[] = {HeroId::ORMUND, HeroId::SKYE, HeroId::TOM, HeroId::SHADOW, HeroId::LEON};
constexpr UpgradeId UPGRADES[] = {UpgradeId::MAX_HEALTH, UpgradeId::ATTACK_DAMAGE, UpgradeId::ATTACK_COOLDOWN,
                                  UpgradeId::ATTACK_RECOIL_INTENSITY};

// In memory where there is such a file system: a kill tests the renames just the same, and the
// child gets through its saves without waiting for a disk.
std::filesystem::path FastBase() {
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0) {
        return "/dev/shm";
    }
    return std::filesystem::temp_directory_path();
}

std::filesystem::path FileIn(const std::filesystem::path& directory) {
    return directory / engine::PreferencesStore::kFileName;
}

// Everything the game reads from the store, as one text.
std::string Snapshot(const UserData& data) {
    std::ostringstream text;
    text << "coins " << data.coins << " hero " << static_cast<int>(data.selectedHero) << " map "
         << static_cast<int>(data.selectedMap) << " music " << data.music << " sounds " << data.sounds
         << "\n";
    for (HeroId id : HEROES) {
        const HeroData& hero = data.heroData.at(id);
        text << ToString(id) << " " << hero.unlocked << " " << hero.level << " " << hero.xp;
        for (UpgradeId upgrade : UPGRADES) {
            text << " " << hero.GetUpgradeLevel(upgrade);
        }
        text << "\n";
    }
    for (const auto& [id, map] : data.mapData) {
        text << ToString(id) << " " << map.unlocked << " " << map.highscore << "\n";
    }
    return text.str();
}

// The state the next start of the game reads, and whether reading it warned of damage.
std::string Reopen(const std::filesystem::path& directory, bool& warned) {
    engine::LogCapture log;
    engine::PreferencesStore store(FileIn(directory), kIntegrityKey);
    const std::string state = Snapshot(*UserData::Create(&store));
    warned = !log.entries().empty();
    return state;
}

void CopyStore(const std::filesystem::path& from, const std::filesystem::path& to) {
    for (const std::filesystem::path& file : {FileIn(to), engine::AtomicFile::BackupPath(FileIn(to)),
                                              engine::AtomicFile::TemporaryPath(FileIn(to))}) {
        std::filesystem::remove(file);
    }
    for (const std::filesystem::path& file : {FileIn(from), engine::AtomicFile::BackupPath(FileIn(from))}) {
        if (std::filesystem::exists(file)) {
            std::filesystem::copy_file(file, to / file.filename());
        }
    }
}

class UserDataCrash : public ::testing::Test {
protected:
    void SetUp() override {
        Features::SetActive(Features::RELEASE);
        // Prices as the menu would give them, the same in the child and here.
        HeroSpecification::SetSelectedHeroUpgradeLevel([](UpgradeId) { return 3; });
    }
    void TearDown() override { HeroSpecification::SetSelectedHeroUpgradeLevel(nullptr); }
};

// A game action as the menu, the level or the shop would run it.
using Action = std::function<void(UserData&)>;

// A player some way into the game: enough coins for anything, a backup from an earlier save.
void SeedPlayer(const std::filesystem::path& directory) {
    engine::PreferencesStore store(FileIn(directory), kIntegrityKey);
    std::unique_ptr<UserData> data = UserData::Create(&store);
    data->SaveCoins(900000);
    HeroData skye = data->heroData.at(HeroId::SKYE);
    skye.xp = 90;
    data->SaveHeroData(skye);
    data->UpdateMapScore(MapId::GRASSLAND, 400);
}

enum class Ending { Killed, Finished, Failed, Untraceable };

// The child's exit status when the machine does not let a process be traced.
constexpr int kCannotTrace = 77;

// Runs the action in a child traced one system call at a time and kills it as it enters call
// number `killAt` (counted from the start of the action), so that call never happens.
Ending RunKilledAtCall(const std::filesystem::path& directory, const Action& action, int killAt) {
    const pid_t child = ::fork();
    if (child == 0) {
        engine::Log::SetSink(nullptr);
        engine::PreferencesStore store(FileIn(directory), kIntegrityKey);
        std::unique_ptr<UserData> data = UserData::Create(&store);
        // An untraced child would stop for good on its own SIGSTOP.
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) {
            ::_exit(kCannotTrace);
        }
        ::raise(SIGSTOP);
        action(*data);
        ::_exit(0);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) {
        return Ending::Failed;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotTrace) {
        return Ending::Untraceable;
    }
    if (!WIFSTOPPED(status)) {
        return Ending::Failed;
    }
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    int entered = 0;
    // Syscall stops come in pairs, entry then exit; the first after the stop is an entry.
    bool atEntry = false;
    int pass = 0;
    for (;;) {
        ::ptrace(PTRACE_SYSCALL, child, nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(pass)));
        pass = 0;
        if (::waitpid(child, &status, 0) != child) {
            return Ending::Failed;
        }
        if (WIFEXITED(status)) {
            return WEXITSTATUS(status) == 0 ? Ending::Finished : Ending::Failed;
        }
        if (WIFSIGNALED(status)) {
            return Ending::Failed;
        }
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            pass = WSTOPSIG(status);
            continue;
        }
        atEntry = !atEntry;
        if (atEntry && ++entered == killAt) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return Ending::Killed;
        }
    }
}

struct NamedAction {
    const char* name;
    Action action;
};

TEST_F(UserDataCrash, AGameActionKilledAtAnySystemCallIsKeptWholeOrNotAtAll) {
    const NamedAction actions[] = {
        {"unlock a hero", [](UserData& d) { d.UnlockHero(HeroId::SKYE); }},
        {"unlock a map", [](UserData& d) { d.UnlockMap(MapId::TEST); }},
        {"buy an upgrade", [](UserData& d) { d.Upgrade(HeroId::TOM, UpgradeId::ATTACK_DAMAGE); }},
        {"finish a round", [](UserData& d) { d.FinishRound(MapId::GRASSLAND, 1234, 5000); }},
        {"gain experience", [](UserData& d) { d.IncreaseHeroXP(HeroId::SKYE, 230); }},
        {"record a highscore", [](UserData& d) { d.UpdateMapScore(MapId::TEST, 99); }},
        {"save a hero record",
         [](UserData& d) {
             HeroData leon = d.heroData.at(HeroId::LEON);
             leon.unlocked = true;
             leon.level = 7;
             leon.SetUpgradeLevel(UpgradeId::ATTACK_COOLDOWN, 4);
             d.SaveHeroData(leon);
         }},
    };
    testing::TemporaryDirectory seed(FastBase());
    testing::TemporaryDirectory work(FastBase());
    SeedPlayer(seed.path());
    int kills = 0;
    int mixed = 0;
    for (const NamedAction& each : actions) {
        bool warned = false;
        const std::string before = Reopen(seed.path(), warned);
        CopyStore(seed.path(), work.path());
        {
            engine::PreferencesStore store(FileIn(work.path()), kIntegrityKey);
            each.action(*UserData::Create(&store));
        }
        const std::string after = Reopen(work.path(), warned);
        ASSERT_NE(before, after) << each.name << " changes nothing";

        int killAt = 1;
        for (;; ++killAt) {
            CopyStore(seed.path(), work.path());
            const Ending ending = RunKilledAtCall(work.path(), each.action, killAt);
            if (ending == Ending::Untraceable) {
                GTEST_SKIP()
                    << "this machine does not let a test trace its child; the random kills still run";
            }
            ASSERT_NE(ending, Ending::Failed) << each.name << ", call " << killAt;
            const std::string found = Reopen(work.path(), warned);
            EXPECT_FALSE(warned) << each.name << ", killed at call " << killAt;
            if (found != before && found != after) {
                ++mixed;
                ADD_FAILURE() << each.name << ", killed at call " << killAt
                              << ", reads neither before nor after:\n"
                              << found << "before:\n"
                              << before << "after:\n"
                              << after;
            }
            if (ending == Ending::Finished) {
                EXPECT_EQ(found, after) << each.name;
                break;
            }
            ++kills;
        }
        std::printf("%s: killed at each of its %d system calls\n", each.name, killAt - 1);
    }
    std::printf("%d kills, %d mixed states\n", kills, mixed);
    RecordProperty("kills", kills);
    RecordProperty("mixed", mixed);
    EXPECT_EQ(mixed, 0);
}

// Action number n of a long session, each one call of UserData as the game makes it: the same on
// the same state, so the state after any number of actions can be worked out again here.
void RunSessionAction(UserData& data, long n) {
    const HeroId hero = HEROES[(n / 10) % 5];
    switch (n % 10) {
    case 0:
        data.ModifyCoinAmount(40000 + static_cast<int>(n % 1000));
        break;
    case 1:
        data.UnlockHero(hero);
        break;
    case 2:
        data.Upgrade(hero, UPGRADES[(n / 10) % 4]);
        break;
    case 3:
        data.FinishRound(n % 20 < 10 ? MapId::GRASSLAND : MapId::TEST, static_cast<int>(n % 700),
                         static_cast<int>(n * 3 % 10007));
        break;
    case 4:
        data.IncreaseHeroXP(hero, 37);
        break;
    case 5:
        data.UnlockMap(MapId::TEST);
        break;
    case 6:
        data.SetSelectedHero(hero);
        break;
    case 7:
        data.SetMusic(n % 20 < 10);
        break;
    case 8: {
        // Locks the map and the hero again, so that unlocking never runs out.
        MapData map = data.mapData.at(MapId::TEST);
        map.unlocked = false;
        data.SaveMapData(map);
        break;
    }
    default: {
        HeroData locked = data.heroData.at(hero);
        locked.unlocked = hero == HeroId::ORMUND;
        data.SaveHeroData(locked);
        break;
    }
    }
}

// Forks a child that plays the session from action `done` + 1 on and reports each finished action
// through a pipe, kills it after the given time and returns the last action it reported.
long PlayUntilKilled(const std::filesystem::path& directory, long done, int killAfterMicroseconds) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        ADD_FAILURE() << "no pipe";
        return done;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        engine::Log::SetSink(nullptr);
        engine::PreferencesStore store(FileIn(directory), kIntegrityKey);
        std::unique_ptr<UserData> data = UserData::Create(&store);
        for (long n = done + 1;; ++n) {
            RunSessionAction(*data, n);
            if (::write(pipeEnds[1], &n, sizeof n) != sizeof n) {
                ::_exit(1);
            }
        }
    }
    ::close(pipeEnds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicroseconds));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    long reported = done;
    for (long n = 0; ::read(pipeEnds[0], &n, sizeof n) == sizeof n;) {
        reported = n;
    }
    ::close(pipeEnds[0]);
    return reported;
}

// The same session played here without kills, one state per finished action.
class SessionStates {
public:
    explicit SessionStates(const std::filesystem::path& directory)
        : store_(FileIn(directory), kIntegrityKey), data_(UserData::Create(&store_)) {
        states_.push_back(Snapshot(*data_));
    }

    const std::string& After(long n) {
        while (static_cast<long>(states_.size()) <= n) {
            RunSessionAction(*data_, static_cast<long>(states_.size()));
            states_.push_back(Snapshot(*data_));
        }
        return states_[static_cast<size_t>(n)];
    }

private:
    engine::PreferencesStore store_;
    std::unique_ptr<UserData> data_;
    std::vector<std::string> states_;
};

// QUORVALE_CRASH_ROUNDS sets a longer run than the short one of every test run.
int CrashRounds() {
    const char* rounds = std::getenv("QUORVALE_CRASH_ROUNDS");
    return rounds != nullptr ? std::max(1, std::atoi(rounds)) : 100;
}

TEST_F(UserDataCrash, ASessionKilledAtRandomMomentsReadsAsItsLastOrItsNextAction) {
    testing::TemporaryDirectory played(FastBase());
    testing::TemporaryDirectory reference(FastBase());
    SessionStates session(reference.path());
    engine::Random random(77);
    const int rounds = CrashRounds();
    long done = 0;
    int caughtUnreported = 0;
    int mixed = 0;
    for (int round = 0; round < rounds; ++round) {
        const long reported = PlayUntilKilled(played.path(), done, random.Range(0, 30000));
        bool warned = false;
        const std::string found = Reopen(played.path(), warned);
        EXPECT_FALSE(warned) << "round " << round;
        if (found == session.After(reported + 1)) {
            done = reported + 1;
            ++caughtUnreported;
        } else if (found == session.After(reported)) {
            done = reported;
        } else {
            ++mixed;
            ADD_FAILURE() << "round " << round << ": neither the state after action " << reported
                          << " nor after the next:\n"
                          << found;
            break;
        }
    }
    std::printf(
        "%d kills, %ld actions, %d kills after an action that was not reported yet, %d mixed states\n",
        rounds, done, caughtUnreported, mixed);
    RecordProperty("kills", rounds);
    RecordProperty("actions", static_cast<int>(done));
    EXPECT_EQ(mixed, 0);
    EXPECT_GT(done, rounds) << "the child should get through many actions";
}

} // namespace
} // namespace quorvale
