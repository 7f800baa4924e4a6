/*
 * Keeps typed settings in a map in memory and mirrors them to one file with a backup beside it.
 * The constructor fills the map through Load, which also notes which files were damaged; the
 * getters then read only the map. The single-key writers build a PreferenceChanges and go through
 * Apply, which saves when something differs or an earlier save failed. Save turns the whole map
 * into text and hands it to WriteKeepingDamagedFiles, which uses what Load noted to decide whether
 * the old file becomes the backup or is moved aside.
 */
#include "engine/platform/PreferencesStore.h"

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Device.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

namespace engine {
namespace {

// The application sets its own key from its settings; this one serves tools and tests.
constexpr const char* kEngineIntegrityKey = "engine-preferences";

// A local static, so the key exists on first use even if it is set before main runs.
std::string& DefaultIntegrityKey() {
    static std::string key = kEngineIntegrityKey;
    return key;
}

void Warn(const std::string& message) {
    Log::Warning("preferences: " + message);
}

// Null for a missing key and also for a value of another type, so GetInt on a stored string gives
// the default although HasKey is true. The pointer leads into the map and holds only until that
// entry is replaced or erased.
template <class T> const T* Find(const PreferenceEntries& entries, const std::string& key) {
    auto it = entries.find(key);
    return it == entries.end() ? nullptr : std::get_if<T>(&it->second);
}

// One of the store's two files as found on the disk.
struct Reading {
    // Something is there, whether or not it can be read.
    bool present = false;
    // Why the file cannot be taken whole; empty when it can.
    std::string fault;
    // A file, not a folder or a device, so it can be moved aside whole when it is damaged.
    bool regularFile = false;
    PreferencesFile::Contents contents;
};

Reading ReadFromDisk(const std::filesystem::path& file, const KeyedHash& hash) {
    Reading reading;
    std::string problem;
    const std::optional<std::string> text =
        AtomicFile::Read(file, PreferencesStore::kMaximumFileBytes, &problem);
    // No text and no problem means the file is missing; a problem without text means something is
    // there that could not be read.
    reading.present = text.has_value() || !problem.empty();
    std::error_code ignored;
    // The link itself is looked at, not its target, so a symbolic link does not count as a regular
    // file and is not listed as damaged.
    reading.regularFile = std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ignored));
    if (!text) {
        reading.fault = problem;
        return reading;
    }
    reading.contents = PreferencesFile::Read(*text, hash);
    const std::vector<std::string>& problems = reading.contents.problems;
    if (!reading.contents.intact) {
        reading.fault = "is damaged";
    } else if (!problems.empty()) {
        // Three problems give the text of the first followed by "(and 2 more)".
        reading.fault = "is damaged: " + problems.front();
        if (problems.size() > 1) {
            reading.fault += " (and " + std::to_string(problems.size() - 1) + " more)";
        }
    }
    return reading;
}

} // namespace

PreferencesStore::PreferencesStore(std::filesystem::path file, std::string integrityKey)
    : file_(std::move(file)), hash_(integrityKey) {
    Load();
}

PreferencesStore& PreferencesStore::Default() {
    static std::unique_ptr<PreferencesStore> store;
    static std::string openedKey;
    const std::filesystem::path file = Device::persistentDirectory() / kFileName;
    // A changed path or key opens a new store and destroys the old one, so a reference from an
    // earlier call must not be kept across such a change.
    if (!store || store->file() != file || openedKey != DefaultIntegrityKey()) {
        openedKey = DefaultIntegrityKey();
        store = std::make_unique<PreferencesStore>(file, openedKey);
    }
    return *store;
}

void PreferencesStore::SetDefaultIntegrityKey(std::string integrityKey) {
    DefaultIntegrityKey() = std::move(integrityKey);
}

int PreferencesStore::GetInt(const std::string& key, int defaultValue) const {
    const int* value = Find<int>(entries_, key);
    return value ? *value : defaultValue;
}

bool PreferencesStore::GetBool(const std::string& key, bool defaultValue) const {
    const bool* value = Find<bool>(entries_, key);
    return value ? *value : defaultValue;
}

std::string PreferencesStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const std::string* value = Find<std::string>(entries_, key);
    return value ? *value : defaultValue;
}

bool PreferencesStore::HasKey(const std::string& key) const {
    return entries_.count(key) != 0;
}

bool PreferencesStore::SetInt(const std::string& key, int value) {
    PreferenceChanges changes;
    changes.SetInt(key, value);
    return Apply(changes);
}

bool PreferencesStore::SetBool(const std::string& key, bool value) {
    PreferenceChanges changes;
    changes.SetBool(key, value);
    return Apply(changes);
}

bool PreferencesStore::SetString(const std::string& key, const std::string& value) {
    PreferenceChanges changes;
    changes.SetString(key, value);
    return Apply(changes);
}

bool PreferencesStore::DeleteKey(const std::string& key) {
    PreferenceChanges changes;
    changes.DeleteKey(key);
    return Apply(changes);
}

// Clears and saves without going through Apply, so a write is attempted even when the store was
// already empty.
bool PreferencesStore::DeleteAll() {
    entries_.clear();
    return Save();
}

bool PreferencesStore::Apply(const PreferenceChanges& changes) {
    bool changed = false;
    for (const auto& [key, change] : changes.changes()) {
        if (!change) {
            // The erase stands first so that an earlier change cannot short-circuit it away.
            changed = entries_.erase(key) != 0 || changed;
            continue;
        }
        auto it = entries_.find(key);
        // Values of different types compare unequal: replacing true with the int 1 counts as a
        // change.
        if (it == entries_.end() || it->second != *change) {
            entries_.insert_or_assign(key, *change);
            changed = true;
        }
    }
    // A write that changes nothing still brings a lagging file up to date.
    return changed || unsaved_ ? Save() : true;
}

void PreferencesStore::Load() {
    entries_.clear();
    damagedFiles_.clear();
    const Reading main = ReadFromDisk(file_, hash_);
    // A missing file has no fault either, so presence is tested too.
    fileIsGood_ = main.present && main.fault.empty();
    if (fileIsGood_) {
        entries_ = main.contents.entries;
        return;
    }
    if (main.regularFile) {
        damagedFiles_.push_back(file_);
    }
    // A missing file beside a backup is a save stopped between its two renames: nothing to warn of.
    const std::filesystem::path backupFile = AtomicFile::BackupPath(file_);
    const Reading backup = ReadFromDisk(backupFile, hash_);
    if (main.present) {
        Warn(file_.string() + " " + main.fault +
             (backup.present ? "; reading the backup" : "; there is no backup"));
    }
    // fileIsGood_ stays false here, so the next save leaves this good backup in place instead of
    // putting the bad main file over it.
    if (backup.present && backup.fault.empty()) {
        entries_ = backup.contents.entries;
        return;
    }
    if (backup.regularFile) {
        damagedFiles_.push_back(backupFile);
    }
    if (backup.present) {
        Warn(backupFile.string() + " " + backup.fault + (main.present ? " too" : ""));
    }
    // Neither file is whole: what still passes its check is better than nothing, the newer file
    // first. Both stay on the disk under other names once the store is written.
    entries_ = main.contents.entries;
    // insert skips keys that are already there, so the main file wins: coins 5 in it and coins 3,
    // level 2 in the backup give coins 5, level 2.
    entries_.insert(backup.contents.entries.begin(), backup.contents.entries.end());
    if (entries_.empty()) {
        if (main.present || backup.present) {
            Warn("starting empty");
        }
        return;
    }
    for (const Reading* reading : {&main, &backup}) {
        for (const std::string& problem : reading->contents.problems) {
            Warn(problem + "; it reads as absent");
        }
    }
}

std::filesystem::path PreferencesStore::DamagedFileName(const std::filesystem::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &utc);
    const std::string base = file.string() + ".damaged-" + stamp;
    std::filesystem::path name = base;
    std::error_code ignored;
    // Two moves within one second would share a name, so the later one gets "-2", then "-3". A
    // status that cannot be read counts as free, which ends the loop.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(name, ignored)); ++n) {
        name = base + "-" + std::to_string(n);
    }
    return name;
}

bool PreferencesStore::Save() {
    std::error_code ignored;
    std::filesystem::create_directories(file_.parent_path(), ignored);
    const std::string text = PreferencesFile::Write(entries_, hash_);
    std::string error;
    // A file the store could not read back would lose everything at the next start.
    if (text.size() > kMaximumFileBytes) {
        error = "the store would be larger than " + std::to_string(kMaximumFileBytes) + " bytes";
    } else if (WriteKeepingDamagedFiles(text, error)) {
        fileIsGood_ = true;
        unsaved_ = false;
        saveError_.clear();
        return true;
    }
    // The map already holds the change; this flag makes the next Apply save even if it alters
    // nothing.
    unsaved_ = true;
    saveError_ = error;
    Warn("the change is kept for this run only: " + error);
    return false;
}

// False only when the new text did not reach the main file; trouble with moving the backup is
// logged and tried again at the next save.
bool PreferencesStore::WriteKeepingDamagedFiles(const std::string& text, std::string& error) {
    const auto damaged = [this](const std::filesystem::path& file) {
        return std::find(damagedFiles_.begin(), damagedFiles_.end(), file) != damagedFiles_.end();
    };
    const std::filesystem::path backupFile = AtomicFile::BackupPath(file_);
    if (damaged(file_)) {
        const std::filesystem::path aside = DamagedFileName(file_);
        // On failure the file stays listed as damaged, so the next save tries the move again.
        if (!AtomicFile::ReplaceKeepingOld(file_, text, aside, error)) {
            return false;
        }
        Warn("the damaged " + file_.string() + " is kept as " + aside.string());
        std::erase(damagedFiles_, file_);
    } else if (!AtomicFile::Replace(file_, text, fileIsGood_ && !damaged(backupFile), error)) {
        return false;
    }
    // A damaged backup would be replaced by the next save; until it is aside, saves keep no backup.
    if (damaged(backupFile)) {
        const std::filesystem::path aside = DamagedFileName(backupFile);
        if (::rename(backupFile.c_str(), aside.c_str()) == 0) {
            Warn("the damaged " + backupFile.string() + " is kept as " + aside.string());
            std::erase(damagedFiles_, backupFile);
        } else if (errno == ENOENT) {
            // The backup is already gone, so there is nothing left to keep and later saves may
            // make backups again.
            std::erase(damagedFiles_, backupFile);
        } else {
            Warn("cannot move the damaged " + backupFile.string() + " aside: " + std::strerror(errno));
        }
    }
    return true;
}

} // namespace engine
