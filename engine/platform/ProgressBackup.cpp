/*
 * Turns the store into text and back. Write uses the store's own entries and hash; Restore parses
 * with the same hash and refuses an oversized, incomplete or partly failing backup before touching
 * the store. What passes becomes one set of changes for a single Apply.
 */
#include "engine/platform/ProgressBackup.h"

#include "engine/platform/PreferenceChanges.h"
#include "engine/platform/PreferencesFile.h"

#include <type_traits>

namespace engine {

namespace ProgressBackup {

std::string Write(const PreferencesStore& store) {
    return PreferencesFile::Write(store.entries(), store.hash());
}

Outcome Restore(PreferencesStore& store, std::string_view backup) {
    if (backup.size() > PreferencesStore::kMaximumFileBytes) {
        return {.problem = "the backup is larger than any store"};
    }
    const PreferencesFile::Contents contents = PreferencesFile::Read(backup, store.hash());
    if (!contents.intact) {
        return {.problem = "the backup is not whole"};
    }
    if (!contents.problems.empty()) {
        return {.problem = contents.problems.front()};
    }
    // Store keys a, b and backup keys b, c give: delete a, set b and c.
    PreferenceChanges changes;
    for (const auto& [key, value] : store.entries()) {
        if (!contents.entries.contains(key)) {
            changes.DeleteKey(key);
        }
    }
    for (const auto& entry : contents.entries) {
        const std::string& key = entry.first;
        std::visit(
            [&changes, &key](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // The exact type decides, so a bool is not stored as an int; a type added to
                // PreferenceValue would fall to SetString.
                if constexpr (std::is_same_v<T, int>) {
                    changes.SetInt(key, v);
                } else if constexpr (std::is_same_v<T, bool>) {
                    changes.SetBool(key, v);
                } else {
                    changes.SetString(key, v);
                }
            },
            entry.second);
    }
    if (!store.Apply(changes)) {
        return {.restored = true,
                .problem = "the restored progress could not be saved: " + store.saveError()};
    }
    return {.restored = true};
}

} // namespace ProgressBackup
} // namespace engine
