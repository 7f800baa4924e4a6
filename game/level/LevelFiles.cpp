#include "game/level/LevelFiles.h"

#include "engine/platform/Device.h"
#include "engine/resources/Resources.h"
#include "game/core/ImpossibleException.h"
#include "game/core/IoHelper.h"
#include "game/core/Logger.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace quorvale {
namespace fs = std::filesystem;

std::string LevelFiles::GetLevelName(MapId levelId) {
    return std::string(ToString(levelId));
}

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

std::optional<std::string> LevelFiles::GetLevelData(std::string_view levelName, const Features& features) {
    switch (features.levelManagingMethod) {
    case LevelManagingMethod::BY_RESOURCE: {
        std::optional<std::string> text = engine::Resources::ReadText(GetResourcePath(levelName));
        if (!text) {
            Logger::LogWarning("Level file does not exist: " + std::string(levelName));
        }
        return text;
    }
    case LevelManagingMethod::BY_FILE: {
        const std::string path = GetLevelPath(levelName, features);
        std::ifstream file(path, std::ios::binary);
        std::error_code error;
        if (!file || !fs::is_regular_file(path, error)) {
            Logger::LogWarning("Level file does not exist: " + path);
            return std::nullopt;
        }
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    }
    return std::nullopt;
}

bool LevelFiles::Save(std::string_view levelName, const std::string& text, const Features& features) {
    const fs::path path = GetSavePath(levelName, features);
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    if (error || !file) {
        Logger::LogWarning("Level file cannot be written: " + path.string());
        return false;
    }
    return true;
}

} // namespace quorvale
