#pragma once

#include "game/core/Features.h"
#include "game/core/MapId.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorvale {

// Where a level's document is read from and saved to, by the preset's managing method and file
// source.
class LevelFiles {
public:
    static constexpr const char* RESOURCES_FOLDER = "Levels/";
    static constexpr const char* EXTENSION = ".json";

    // The map's enumeration name, for example "GRASSLAND".
    static std::string GetLevelName(MapId levelId);
    // "Levels/" + name: the packaged text resource.
    static std::string GetResourcePath(std::string_view levelName);
    // The file a BY_FILE level is read from; throws ImpossibleException for a source outside the
    // enumeration.
    static std::string GetLevelPath(std::string_view levelName, const Features& features);
    // The file a level is saved to: the level path with BY_FILE, otherwise the packaged resource's
    // source in the application's data directory.
    static std::string GetSavePath(std::string_view levelName, const Features& features);
    // The document's text, or none with the warning "Level file does not exist: " and the name
    // (resource) or the path (file).
    static std::optional<std::string> GetLevelData(std::string_view levelName, const Features& features);
    // Writes the text to the save path, creating missing directories and replacing an old file
    // whole or not at all. False, with a warning, when the file cannot be written, and in a run
    // that writes nothing but its own store (a recording, a replay, the scripted player).
    static bool Save(std::string_view levelName, const std::string& text, const Features& features);

private:
    static std::string ApplicationDataLevelPath(std::string_view levelName);
    // The file's text, but never much more than a level document may hold.
    static std::optional<std::string> ReadLevelText(const std::filesystem::path& path);
};

} // namespace quorvale
