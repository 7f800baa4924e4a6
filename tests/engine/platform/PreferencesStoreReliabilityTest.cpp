#include "support/TemporaryDirectory.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PreferencesStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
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

// A way to run out of disk space: set up before the store is written, used up before the save that
// must fail, lifted before the save that must succeed.
struct DiskLimit {
    const char* name;
    bool (*prepare)(const std::filesystem::path& directory);
    void (*exhaust)(const std::filesystem::path& directory, size_t fileBytes);
    void (*lift)(const std::filesystem::path& directory);
};

std::filesystem::path FillerOf(const std::filesystem::path& directory) {
    return directory / "filler";
}

// A tmpfs of 64 KiB over the directory, in a mount namespace of the process's own.
bool MountASmallDisk(const std::filesystem::path& directory) {
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("tmpfs", directory.c_str(), "tmpfs", 0, "size=64k") == 0;
}

void FillTheDisk(const std::filesystem::path& directory, size_t) {
    const int fd = ::open(FillerOf(directory).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const std::string block(4096, 'f');
    while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
    }
    ::close(fd);
}

void EmptyTheDisk(const std::filesystem::path& directory) {
    std::filesystem::remove(FillerOf(directory));
}

// Past the limit a write fails with EFBIG instead of raising the signal.
bool IgnoreTheSizeSignal(const std::filesystem::path&) {
    return std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
}

void LimitTheFileSize(const std::filesystem::path&, size_t fileBytes) {
    const rlimit limit{static_cast<rlim_t>(fileBytes + 64), RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

void LiftTheFileSizeLimit(const std::filesystem::path&) {
    const rlimit none{RLIM_INFINITY, RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &none);
}

std::string ReadAll(const std::filesystem::path& file) {
    return AtomicFile::Read(file, PreferencesStore::kMaximumFileBytes).value_or("(none)");
}

// Checked in a child process, because the limits it sets must not reach the rest of the tests.
// Returns the faults found, one per line, or "skipped" when the limit cannot be set up here.
std::string FullDiskFaults(const std::filesystem::path& directory, const DiskLimit& limit) {
    std::string faults;
    const auto check = [&faults](bool held, const std::string& what) {
        if (!held) {
            faults += what + "\n";
        }
    };
    const std::filesystem::path file = directory / PreferencesStore::kFileName;
    if (!limit.prepare(directory)) {
        return "skipped";
    }
    PreferencesStore store(file, kIntegrityKey);
    store.SetInt("coins", 100);
    store.SetInt("coins", 250);
    const std::string before = ReadAll(file);
    const std::string backupBefore = ReadAll(AtomicFile::BackupPath(file));
    limit.exhaust(directory, before.size());

    LogCapture log;
    PreferenceChanges changes;
    changes.SetInt("coins", 300);
    changes.SetString("name", std::string(8192, 'n'));
    check(!store.Apply(changes), "the save was reported as written");
    check(store.unsaved() && !store.saveError().empty(), "the store does not know it is behind");
    check(log.Contains(LogLevel::Warning, "kept for this run only"), "the failure was not logged");
    check(store.GetInt("coins") == 300, "the change is not kept in memory");
    check(ReadAll(file) == before, "the file changed");
    check(ReadAll(AtomicFile::BackupPath(file)) == backupBefore, "the backup changed");
    check(!std::filesystem::exists(AtomicFile::TemporaryPath(file)), "the temporary file was left behind");
    check(PreferencesStore(file, kIntegrityKey).GetInt("coins") == 250, "the old values do not read");

    limit.lift(directory);
    check(store.SetBool("music", false), "the next save that fits failed");
    const PreferencesStore reopened(file, kIntegrityKey);
    check(reopened.GetInt("coins") == 300 && reopened.GetString("name").size() == 8192 &&
              !reopened.GetBool("music", true),
          "the next save did not write the change");
    check(!store.unsaved(), "the store still counts itself behind");
    return faults;
}

std::string InAChild(const std::function<std::string()>& work) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        return "no pipe";
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        Log::SetSink(nullptr);
        const std::string result = work();
        const ssize_t written = ::write(pipeEnds[1], result.data(), result.size());
        ::_exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    std::string result;
    char buffer[512];
    for (ssize_t n = 0; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        result.append(buffer, static_cast<size_t>(n));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? result : "the child died";
}

TEST(PreferencesStoreReliability, AFullDiskKeepsTheOldFilesAndTheNextSaveThatFitsWritesTheChange) {
    const DiskLimit limits[] = {
        {"a full tmpfs", MountASmallDisk, FillTheDisk, EmptyTheDisk},
        {"a file-size limit", IgnoreTheSizeSignal, LimitTheFileSize, LiftTheFileSizeLimit},
    };
    int tried = 0;
    for (const DiskLimit& each : limits) {
        quorvale::testing::TemporaryDirectory directory;
        const std::string faults = InAChild([&] { return FullDiskFaults(directory.path(), each); });
        if (faults == "skipped") {
            std::printf("%s cannot be set up here\n", each.name);
            continue;
        }
        ++tried;
        EXPECT_EQ(faults, "") << each.name;
    }
    EXPECT_GE(tried, 1);
}

} // namespace
} // namespace engine
