/*
 * Writes a level as compact JSON text and reads such text back, checking it on the way. Reading
 * passes three gates in turn: the size of the text, the JSON syntax, and then the members, limits
 * and positions that Parse demands. The helpers below report the first fault by throwing
 * DocumentError, which Read turns into a logged warning and an empty result, so a caller gets a
 * whole level or none.
 */
#include "game/level/LevelDocument.h"

#include "game/core/Logger.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace quorvale {
namespace {

// Positions are 32-bit floats, so they are written in the shortest form that reads back as the
// same float rather than as the longer double they widen to.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

// Its text completes the warning "is damaged: ..." in Read, so messages are worded as the end of
// that sentence.
class DocumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The reference points into the document and lives no longer than it. `where` names the element
// for the message, such as "tile 3".
const Json& Member(const Json& object, const char* name, const std::string& where) {
    if (!object.is_object()) {
        throw DocumentError(where + " is not an object");
    }
    const auto member = object.find(name);
    if (member == object.end()) {
        throw DocumentError(where + " has no member \"" + name + "\"");
    }
    return *member;
}

// The unsigned case must come first: the parser stores non-negative integers as unsigned, and
// 18446744073709551615 read as int64_t would become -1 and pass. Numbers written with a fraction,
// such as 3.0, are refused.
bool IsInt32(const Json& value) {
    constexpr int64_t lowest = std::numeric_limits<int32_t>::min();
    constexpr int64_t highest = std::numeric_limits<int32_t>::max();
    if (value.is_number_unsigned()) {
        return value.get<uint64_t>() <= static_cast<uint64_t>(highest);
    }
    return value.is_number_integer() && value.get<int64_t>() >= lowest && value.get<int64_t>() <= highest;
}

int32_t IntegerMember(const Json& object, const char* name, const std::string& where) {
    const Json& value = Member(object, name, where);
    if (!IsInt32(value)) {
        throw DocumentError(where + " member \"" + name + "\" is not a 32-bit integer");
    }
    return static_cast<int32_t>(value.get<int64_t>());
}

// Whole numbers are accepted too and converted to float.
float NumberMember(const Json& object, const char* name, const std::string& where) {
    const Json& value = Member(object, name, where);
    if (!value.is_number()) {
        throw DocumentError(where + " member \"" + name + "\" is not a number");
    }
    return value.get<float>();
}

// An array of at most `limit` elements.
const Json& ArrayMember(const Json& object, const char* name, const std::string& where, size_t limit) {
    const Json& value = Member(object, name, where);
    if (!value.is_array()) {
        throw DocumentError(where + " member \"" + name + "\" is not an array");
    }
    // Checked before the caller reserves memory or walks the elements; exactly `limit` elements
    // still pass.
    if (value.size() > limit) {
        throw DocumentError("it holds " + std::to_string(value.size()) + " " + name + ", more than " +
                            std::to_string(limit));
    }
    return value;
}

int32_t Side(const Json& document, const char* name) {
    const int32_t side = IntegerMember(document, name, "the document");
    if (side < LevelDocument::MIN_LEVEL_SIDE || side > LevelDocument::MAX_LEVEL_SIDE) {
        throw DocumentError(std::string("the ") + name + " " + std::to_string(side) + " is outside " +
                            std::to_string(LevelDocument::MIN_LEVEL_SIDE) + " to " +
                            std::to_string(LevelDocument::MAX_LEVEL_SIDE));
    }
    return side;
}

// Written so that a position that is not a number at all (NaN) lies outside too.
bool NearTheLevel(double x, double y, const SerializableLevelData& level) {
    const double reach = LevelDocument::MAX_CELLS_OUTSIDE;
    // Cells count from 0, so a width of 10 allows x from -reach to 9 + reach, both ends included.
    // Doubles hold every 32-bit integer and float exactly, so tiles and creatures share this test
    // without rounding.
    return x >= -reach && x <= level.width - 1 + reach && y >= -reach && y <= level.height - 1 + reach;
}

void RequireNearTheLevel(double x, double y, const SerializableLevelData& level, const std::string& where) {
    if (!NearTheLevel(x, y, level)) {
        throw DocumentError(where + " lies more than " + std::to_string(LevelDocument::MAX_CELLS_OUTSIDE) +
                            " cells outside the level");
    }
}

// The reader names the number it could not hold in quotes: "number overflow parsing '1e39'".
std::string OutOfRangeNumber(std::string_view readerMessage) {
    const size_t open = readerMessage.find('\'');
    const size_t close = readerMessage.rfind('\'');
    // For '1e39' the quotes are 5 apart and the 4 characters between them are used. A lone quote,
    // an empty pair or more than 63 characters gives the general wording, which keeps the log line
    // short.
    if (open == std::string_view::npos || close <= open + 1 || close - open > 64) {
        return "a number is out of range";
    }
    return "the number " + std::string(readerMessage.substr(open + 1, close - open - 1)) + " is out of range";
}

SerializableLevelData Parse(const Json& document) {
    const std::string root = "the document";
    SerializableLevelData level;
    // The sides come first because the position checks below measure against them.
    level.width = Side(document, "width");
    level.height = Side(document, "height");
    const Json& tiles = ArrayMember(document, "tiles", root, LevelDocument::MAX_TILES);
    const Json& creatures = ArrayMember(document, "creatures", root, LevelDocument::MAX_CREATURES);
    level.tiles.reserve(tiles.size());
    for (size_t i = 0; i < tiles.size(); ++i) {
        const std::string where = "tile " + std::to_string(i);
        // Braces evaluate their elements from left to right, so a tile lacking several members is
        // reported by its id first.
        const SerializableTile tile{IntegerMember(tiles[i], "id", where), IntegerMember(tiles[i], "x", where),
                                    IntegerMember(tiles[i], "y", where)};
        RequireNearTheLevel(tile.x, tile.y, level, where);
        level.tiles.push_back(tile);
    }
    level.creatures.reserve(creatures.size());
    for (size_t i = 0; i < creatures.size(); ++i) {
        const std::string where = "creature " + std::to_string(i);
        SerializableCreature creature;
        // Any 32-bit id is taken over, even one outside the enumeration; only the number's form is
        // checked here.
        creature.id = static_cast<CreatureId>(IntegerMember(creatures[i], "id", where));
        creature.x = NumberMember(creatures[i], "x", where);
        creature.y = NumberMember(creatures[i], "y", where);
        RequireNearTheLevel(creature.x, creature.y, level, where);
        level.creatures.push_back(creature);
    }
    return level;
}

} // namespace

std::string LevelDocument::Write(const SerializableLevelData& level) {
    Json tiles = Json::array();
    for (const SerializableTile& tile : level.tiles) {
        tiles.push_back({{"id", tile.id}, {"x", tile.x}, {"y", tile.y}});
    }
    Json creatures = Json::array();
    for (const SerializableCreature& creature : level.creatures) {
        // The hero is left out of the text. Read has no such filter and keeps a hero it finds.
        if (creature.id == CreatureId::PLAYER) {
            continue;
        }
        creatures.push_back(
            {{"id", static_cast<int32_t>(creature.id)}, {"x", creature.x}, {"y", creature.y}});
    }
    Json document = Json::object();
    // The ordered map keeps members in the order they are assigned, so equal levels give identical
    // text.
    document["width"] = level.width;
    document["height"] = level.height;
    document["tiles"] = std::move(tiles);
    document["creatures"] = std::move(creatures);
    return document.dump();
}

std::optional<SerializableLevelData> LevelDocument::Read(std::string_view text, std::string_view fileName) {
    // Tested before parsing, which builds the whole tree in memory.
    if (text.size() > MAX_TEXT_BYTES) {
        Logger::LogWarning("Level file " + std::string(fileName) + " is damaged: it is larger than " +
                           std::to_string(MAX_TEXT_BYTES) + " bytes");
        return std::nullopt;
    }
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::out_of_range& error) {
        Logger::LogWarning("Level file " + std::string(fileName) +
                           " is damaged: " + OutOfRangeNumber(error.what()));
        return std::nullopt;
    } catch (const Json::exception&) {
        Logger::LogWarning("Level file " + std::string(fileName) + " is not valid JSON");
        return std::nullopt;
    }
    try {
        // Valid JSON of the wrong shape ends up here: for "[]" the first member lookup reports
        // that the document is not an object.
        return Parse(document);
    } catch (const DocumentError& error) {
        Logger::LogWarning("Level file " + std::string(fileName) + " is damaged: " + error.what());
        return std::nullopt;
    }
}

} // namespace quorvale
