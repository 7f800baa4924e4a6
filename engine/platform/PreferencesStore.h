#pragma once

#include "engine/platform/KeyedHash.h"
#include "engine/platform/PreferencesFile.h"

#include <filesystem>
#include <string>

namespace engine {

// Int, bool and string entries by key, kept in one file whose values are obscured and covered by
// a keyed hash. Every change is written at once and atomically, and the last good file is kept as
// the backup. A damaged file falls back to the backup; an entry changed outside the game reads as
// absent, with a warning. Main thread only.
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
    // A write replaces an entry of any type under that key.
    void SetInt(const std::string& key, int value);
    void SetBool(const std::string& key, bool value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    const std::filesystem::path& file() const { return file_; }

private:
    void Load();
    void Set(const std::string& key, PreferenceValue value);
    void Save();

    std::filesystem::path file_;
    KeyedHash hash_;
    PreferenceEntries entries_;
    // Only a file that read as whole may become the backup; a damaged one is simply replaced.
    bool fileIsGood_ = false;
};

} // namespace engine
