#pragma once

#include "engine/platform/PreferencesStore.h"

#include <string>
#include <string_view>

namespace engine {

// The whole preferences store as one file the player keeps, in the store's own format and under
// its integrity key, so that reading it back applies the store's own checks.
namespace ProgressBackup {

inline constexpr const char* kFileName = "quorvale-progress.dat";

struct Outcome {
    bool restored = false;
    // Why the backup was refused, or why the restored entries could not be saved (they are then
    // the store's for this run, as any write the disk refuses).
    std::string problem;
};

std::string Write(const PreferencesStore& store);
// Only a backup that reads back whole, every entry passing its check, replaces the store's
// entries, all in one write; anything else leaves the store as it was.
Outcome Restore(PreferencesStore& store, std::string_view backup);

} // namespace ProgressBackup

} // namespace engine
