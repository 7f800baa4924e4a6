#include "engine/platform/PreferencesStore.h"

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Device.h"

#include <memory>
#include <system_error>

namespace engine {
namespace {

// The application sets its own key from its settings; this one serves tools and tests.
constexpr const char* kEngineIntegrityKey = "engine-preferences";

std::string& DefaultIntegrityKey() {
    static std::string key = kEngineIntegrityKey;
    return key;
}

void Warn(const std::string& message) {
    Log::Warning("preferences: " + message);
}

template <class T> const T* Find(const PreferenceEntries& entries, const std::string& key) {
    auto it = entries.find(key);
    return it == entries.end() ? nullptr : std::get_if<T>(&it->second);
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

void PreferencesStore::SetInt(const std::string& key, int value) {
    Set(key, value);
}

void PreferencesStore::SetBool(const std::string& key, bool value) {
    Set(key, value);
}

void PreferencesStore::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

bool PreferencesStore::HasKey(const std::string& key) const {
    return entries_.count(key) != 0;
}

void PreferencesStore::DeleteKey(const std::string& key) {
    if (entries_.erase(key) != 0) {
        Save();
    }
}

void PreferencesStore::DeleteAll() {
    entries_.clear();
    Save();
}

void PreferencesStore::Set(const std::string& key, PreferenceValue value) {
    auto it = entries_.find(key);
    if (it != entries_.end() && it->second == value) {
        return;
    }
    entries_[key] = std::move(value);
    Save();
}

void PreferencesStore::Load() {
    entries_.clear();
    fileIsGood_ = false;
    const std::filesystem::path backup = AtomicFile::BackupPath(file_);
    std::optional<std::string> text = AtomicFile::Read(file_, kMaximumFileBytes);
    PreferencesFile::Contents contents;
    if (text) {
        contents = PreferencesFile::Read(*text, hash_);
        fileIsGood_ = contents.intact;
    }
    if (!contents.intact) {
        std::optional<std::string> backupText = AtomicFile::Read(backup, kMaximumFileBytes);
        if (text) {
            Warn(file_.string() + " is damaged; reading the backup");
        }
        if (backupText) {
            contents = PreferencesFile::Read(*backupText, hash_);
            if (!contents.intact) {
                Warn(backup.string() + " is damaged too; starting empty");
            }
        } else if (text) {
            Warn("there is no backup; starting empty");
        }
    }
    for (const std::string& problem : contents.problems) {
        Warn(problem + "; it reads as absent");
    }
    entries_ = std::move(contents.entries);
}

void PreferencesStore::Save() {
    std::error_code ignored;
    std::filesystem::create_directories(file_.parent_path(), ignored);
    std::string error;
    if (!AtomicFile::Replace(file_, PreferencesFile::Write(entries_, hash_), fileIsGood_, error)) {
        Warn("the change is kept for this run only: " + error);
        return;
    }
    fileIsGood_ = true;
}

} // namespace engine
