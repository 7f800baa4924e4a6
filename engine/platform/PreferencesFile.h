#pragma once

#include "engine/platform/KeyedHash.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using PreferenceValue = std::variant<int, bool, std::string>;
using PreferenceEntries = std::map<std::string, PreferenceValue>;

// The text of the preferences file. A header line, one line per entry and a closing line that
// counts the entries, so a cut-off file is told apart from a whole one. Keys and values are
// obscured, and each entry carries a keyed hash of its type, key and value.
class PreferencesFile {
public:
    struct Contents {
        // The file is whole: its header and closing line are there and the count matches.
        bool intact = false;
        PreferenceEntries entries;
        // One line per entry that was left out because it was changed or cannot be read.
        std::vector<std::string> problems;

        // Whole, and every entry passed its check: nothing was lost on the way.
        bool Undamaged() const { return intact && problems.empty(); }
    };

    static std::string Write(const PreferenceEntries& entries, const KeyedHash& hash);
    // Never fails on any text: what cannot be read is left out and described.
    static Contents Read(std::string_view text, const KeyedHash& hash);
};

} // namespace engine
