#pragma once

#include "game/level/SerializableLevelData.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorvale {

// The JSON text of a level: members in a fixed order, no whitespace, no prefs and no hero, so
// reading a document and writing it back gives the same bytes.
class LevelDocument {
public:
    static std::string Write(const SerializableLevelData& level);
    // A text that is not a level document reads as no document, with a warning that names the file
    // and what is wrong.
    static std::optional<SerializableLevelData> Read(std::string_view text, std::string_view fileName);
};

} // namespace quorvale
