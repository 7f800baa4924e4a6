#include "support/TemporaryDirectory.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/PreferencesStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {

constexpr int kKeys = 5;
constexpr const char* kIntegrityKey = "reliability";

std::string KeyOf(int k) {
    return "key" + std::to_string(k);
}

// Write number n changes one key, so the store after n writes is known exactly.
void ApplyWrite(PreferencesStore& store, long n) {
    const int k = static_cast<int>(n % kKeys);
    if (k == 0) {
        store.SetInt(KeyOf(k), static_cast<int>(n));
    } else if (k == 1) {
        store.SetBool(KeyOf(k), n % 2 == 0);
    } else {
        store.SetString(KeyOf(k), std::to_string(n) + std::string(static_cast<size_t>(n % 300), 'x'));
    }
}

bool HoldsStateAfter(const PreferencesStore& store, long n) {
    for (int k = 0; k < kKeys; ++k) {
        // The last write of key k at or before n.
        const long last = n - ((n - k) % kKeys + kKeys) % kKeys;
        if (last < 1) {
            if (store.HasKey(KeyOf(k))) {
                return false;
            }
            continue;
        }
        bool same = false;
        if (k == 0) {
            same = store.GetInt(KeyOf(k), -1) == static_cast<int>(last);
        } else if (k == 1) {
            same = store.HasKey(KeyOf(k)) && store.GetBool(KeyOf(k)) == (last % 2 == 0);
        } else {
            same = store.GetString(KeyOf(k)) ==
                   std::to_string(last) + std::string(static_cast<size_t>(last % 300), 'x');
        }
        if (!same) {
            return false;
        }
    }
    return true;
}

// Forks a writer that writes the store as fast as it can and reports each finished write through a
// pipe, kills it at a random moment, and returns the number of the last write it reported.
long WriteUntilKilled(const std::filesystem::path& file, long done, int killAfterMicroseconds) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        ADD_FAILURE() << "no pipe";
        return done;
    }
    const pid_t writer = ::fork();
    if (writer == 0) {
        ::close(pipeEnds[0]);
        Log::SetSink(nullptr);
        PreferencesStore store(file, kIntegrityKey);
        for (long n = done + 1;; ++n) {
            ApplyWrite(store, n);
            if (::write(pipeEnds[1], &n, sizeof n) != sizeof n) {
                ::_exit(1);
            }
        }
    }
    ::close(pipeEnds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicroseconds));
    ::kill(writer, SIGKILL);
    int status = 0;
    ::waitpid(writer, &status, 0);
    long reported = done;
    for (long n = 0; ::read(pipeEnds[0], &n, sizeof n) == sizeof n;) {
        reported = n;
    }
    ::close(pipeEnds[0]);
    return reported;
}

TEST(PreferencesStoreReliability, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewValues) {
    // In memory where there is such a file system: a kill tests the atomic renames just the same,
    // and without waiting for the disk the writer gets through thousands of writes in seconds.
    std::error_code error;
    const bool inMemory = std::filesystem::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0;
    quorvale::testing::TemporaryDirectory directory(inMemory ? std::filesystem::path("/dev/shm")
                                                             : std::filesystem::temp_directory_path());
    const std::filesystem::path file = directory.path() / PreferencesStore::kFileName;
    Random random(2024);
    long done = 0;
    int rounds = 0;
    int caughtAfterAnUnreportedWrite = 0;
    const auto start = std::chrono::steady_clock::now();
    while ((done < 3000 || rounds < 100) &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        const long reported = WriteUntilKilled(file, done, random.Range(0, 12000));
        LogCapture log;
        PreferencesStore store(file, kIntegrityKey);
        ASSERT_TRUE(log.entries().empty()) << "round " << rounds << ": " << log.entries().front().message;
        if (HoldsStateAfter(store, reported + 1)) {
            done = reported + 1;
            ++caughtAfterAnUnreportedWrite;
        } else {
            ASSERT_TRUE(HoldsStateAfter(store, reported))
                << "round " << rounds << ": neither the state after write " << reported << " nor the next";
            done = reported;
        }
        ++rounds;
    }
    RecordProperty("writes", static_cast<int>(done));
    RecordProperty("rounds", rounds);
    std::printf("%d rounds, %ld writes, %d kills after a write that was not reported yet\n", rounds, done,
                caughtAfterAnUnreportedWrite);
    EXPECT_GE(rounds, 50) << "the writer should have been killed at many moments";
}

} // namespace
} // namespace engine
