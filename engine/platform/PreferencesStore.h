#pragma once

#include "engine/platform/KeyedHash.h"
#include "engine/platform/PreferenceChanges.h"
#include "engine/platform/PreferencesFile.h"

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Int, bool and string entries by key, kept in one file whose values are obscured and covered by
// a keyed hash. Every change is written at once and atomically, and the last good file is kept as
// the backup. A damaged file (cut off, over the size limit, or with an entry that fails its check)
// falls back to the backup when the backup is whole; when neither is, the entries that still pass
// their check are kept and the others read as absent. Both come with a warning. A damaged file is
// never overwritten: the first save moves it aside under a dated name and logs where. Main thread
// only.
class PreferencesStore {
public:
    static constexpr const char* kFileName = "preferences.dat";
    static constexpr size_t kMaximumFileBytes = 4 * 1024 * 1024;

    // Reads the file now. The integrity key is a setting of the app: entries written under another
    // key read as changed.
    PreferencesStore(std::filesystem::path file, std::string integrityKey);

    // The store of the app: kFileName in the device's persistent directory, opened again when that
    // directory changes (tests point it elsewhere).
    static PreferencesStore& Default();
    // The integrity key of the app's store; takes effect when the store is next opened.
    static void SetDefaultIntegrityKey(std::string integrityKey);

    int GetInt(const std::string& key, int defaultValue = 0) const;
    bool GetBool(const std::string& key, bool defaultValue = false) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    bool HasKey(const std::string& key) const;
    // Every entry, ordered by key.
    const PreferenceEntries& entries() const { return entries_; }

    // Every writer returns whether the file now holds the store. When the disk refuses, the change
    // is kept in memory for this run, the failure is logged, and the next write that fits saves it
    // with everything else. A write replaces an entry of any type under that key.
    bool SetInt(const std::string& key, int value);
    bool SetBool(const std::string& key, bool value);
    bool SetString(const std::string& key, const std::string& value);
    bool DeleteKey(const std::string& key);
    bool DeleteAll();
    // All the changes in one replace of the file.
    bool Apply(const PreferenceChanges& changes);

    // The last write could not be saved, so the file lags behind what this store reads.
    bool unsaved() const { return unsaved_; }
    // Why the last write could not be saved; empty after a write that could.
    const std::string& saveError() const { return saveError_; }

    const std::filesystem::path& file() const { return file_; }
    // The integrity check of the entries, which a backup of the store is written and read with.
    const KeyedHash& hash() const { return hash_; }

    // Where a damaged file is kept: its name with ".damaged-" and the time of the move (UTC).
    static std::filesystem::path DamagedFileName(const std::filesystem::path& file);

private:
    void Load();
    bool Save();
    bool WriteKeepingDamagedFiles(const std::string& text, std::string& error);

    std::filesystem::path file_;
    KeyedHash hash_;
    PreferenceEntries entries_;
    // Only a file that read as whole may become the backup; a damaged one is simply replaced.
    bool fileIsGood_ = false;
    // The files that were read as damaged and are still where the next save would replace them.
    std::vector<std::filesystem::path> damagedFiles_;
    bool unsaved_ = false;
    std::string saveError_;
};

} // namespace engine
