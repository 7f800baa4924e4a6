#pragma once

#include "engine/platform/PreferencesFile.h"

#include <map>
#include <optional>
#include <string>

namespace engine {

// Changes to several keys that belong together: the store writes them in one replace of its file,
// so a crash leaves all of them or none.
class PreferenceChanges {
public:
    using Change = std::optional<PreferenceValue>;

    // A later change to the same key replaces an earlier one.
    void SetInt(const std::string& key, int value) { changes_.insert_or_assign(key, value); }
    void SetBool(const std::string& key, bool value) { changes_.insert_or_assign(key, value); }
    void SetString(const std::string& key, const std::string& value) {
        changes_.insert_or_assign(key, value);
    }
    void DeleteKey(const std::string& key) { changes_.insert_or_assign(key, std::nullopt); }

    // An empty change deletes its key.
    const std::map<std::string, Change>& changes() const { return changes_; }

private:
    std::map<std::string, Change> changes_;
};

} // namespace engine
