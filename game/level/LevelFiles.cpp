/*
 * Turns a level name into a file location and moves the level's text between that file and memory.
 * GetLevelData follows the managing method: a resource name is resolved by the engine, while a
 * BY_FILE level goes through GetLevelPath, and both end in ReadLevelText. Save writes to the path
 * from GetSavePath. Problems in reading and writing come back as an empty optional or false with a
 * logged warning; an unknown file source throws instead.
 */
#include "game/level/LevelFiles.h"

#include "engine/app/LaunchOptions.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Device.h"
#include "engine/resources/Resources.h"
#include "game/core/ImpossibleException.h"
#include "game/core/IoHelper.h"
#include "game/core/Logger.h"
#include "game/level/LevelDocument.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace quorvale {
namespace fs = std::filesystem;

std::string LevelFiles::GetLevelName(MapId levelId) {
    return std::string(ToString(levelId));
}

// No extension is added here: GRASSLAND gives "Levels/GRASSLAND", while the file paths below end
// in "GRASSLAND.json".
std::string LevelFiles::GetResourcePath(std::string_view levelName) {
    return RESOURCES_FOLDER + std::string(levelName);
}

std::string LevelFiles::ApplicationDataLevelPath(std::string_view levelName) {
    return (engine::Device::dataDirectory() / "Resources" / "Levels" / (std::string(levelName) + EXTENSION))
        .string();
}

std::string LevelFiles::GetLevelPath(std::string_view levelName, const Features& features) {
    switch (features.levelFileSource) {
    case LevelFileSource::APPLICATION_DATA:
        return ApplicationDataLevelPath(levelName);
    case LevelFileSource::PERSISTENT_DATA:
        return IoHelper::GetPersistentDataPathFile(RESOURCES_FOLDER + std::string(levelName) + EXTENSION);
    }
    throw ImpossibleException();
}

std::string LevelFiles::GetSavePath(std::string_view levelName, const Features& features) {
    return features.levelManagingMethod == LevelManagingMethod::BY_FILE ? GetLevelPath(levelName, features)
                                                                        : ApplicationDataLevelPath(levelName);
}

// Uses the error_code overloads, so a missing path, a directory or a failed size query yields none
// instead of an exception.
std::optional<std::string> LevelFiles::ReadLevelText(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        return std::nullopt;
    }
    // On failure the size is the largest uintmax_t, so the error must be checked before the size
    // is used for the buffer.
    const uintmax_t size = fs::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    if (error || !file) {
        return std::nullopt;
    }
    // One byte past the limit is enough for the reader to refuse the document.
    std::string text(static_cast<size_t>(std::min<uintmax_t>(size, LevelDocument::MAX_TEXT_BYTES + 1)), '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // The file may have become shorter since its size was taken; cutting to the bytes really read
    // leaves no zero bytes at the end of the text.
    text.resize(static_cast<size_t>(file.gcount()));
    return text;
}

std::optional<std::string> LevelFiles::GetLevelData(std::string_view levelName, const Features& features) {
    switch (features.levelManagingMethod) {
    case LevelManagingMethod::BY_RESOURCE: {
        const std::optional<fs::path> file = engine::Resources::Resolve(GetResourcePath(levelName));
        std::optional<std::string> text = file ? ReadLevelText(*file) : std::nullopt;
        if (!text) {
            Logger::LogWarning("Level file does not exist: " + std::string(levelName));
        }
        return text;
    }
    case LevelManagingMethod::BY_FILE: {
        const std::string path = GetLevelPath(levelName, features);
        std::optional<std::string> text = ReadLevelText(path);
        if (!text) {
            Logger::LogWarning("Level file does not exist: " + path);
        }
        return text;
    }
    }
    return std::nullopt;
}

bool LevelFiles::Save(std::string_view levelName, const std::string& text, const Features& features) {
    const fs::path path = GetSavePath(levelName, features);
    // Checked before the folders are created, so that a refused save leaves no empty directories
    // behind.
    if (engine::LaunchOptions::Current().writesOnlyItsStore) {
        Logger::LogWarning("Level file not written in a run that writes only its own store: " +
                           path.string());
        return false;
    }
    // The result can be ignored: if the folder is still missing, the replacement below fails and
    // its warning tells why.
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    // Shared like the other files of the game's folder, which a designer commits.
    std::string error;
    if (!engine::AtomicFile::Replace(path, text, false, error, 0666)) {
        Logger::LogWarning("Level file cannot be written: " + path.string() + " (" + error + ")");
        return false;
    }
    return true;
}

} // namespace quorvale
