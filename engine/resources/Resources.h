#pragma once

#include "engine/core/Log.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

// Finds and loads the game's packaged files by asset path, a path relative to the asset root
// without extension ("Textures/tiles", "Levels/GRASSLAND"). Folder and file names match without
// regard to case. A missing asset gives a warning and an empty or null result, never a crash.
//
// Asset roots are searched in this order, the first that has the file wins: the --data-dir
// directory (its "assets" folder when it has one), the "assets" folder next to the executable,
// the baked assets of the build tree.
class Resources {
public:
    static const std::vector<std::filesystem::path>& roots();
    // Searches only this root (tests); an empty path goes back to the usual roots.
    static void SetRoot(std::filesystem::path root);

    // The file of an asset path; with an extension given that one is required, otherwise the path
    // names the file exactly or by its stem.
    static std::optional<std::filesystem::path> Resolve(std::string_view assetPath,
                                                        std::string_view extension = {});
    static bool Exists(std::string_view assetPath) { return Resolve(assetPath).has_value(); }
    static std::optional<std::string> ReadText(std::string_view assetPath);
    // The text of an asset; empty with a warning when it is missing.
    static std::string LoadText(std::string_view assetPath);
    static std::vector<uint8_t> LoadBytes(std::string_view assetPath);

    // A typed asset, loaded once and shared. T provides `static constexpr const char*
    // kAssetExtension` and `static std::shared_ptr<T> LoadAsset(const std::filesystem::path&)`.
    template <class T> static std::shared_ptr<T> Load(std::string_view assetPath) {
        auto key = std::make_pair(std::type_index(typeid(T)), std::string(assetPath));
        auto& cache = Cache();
        if (auto it = cache.find(key); it != cache.end()) {
            return std::static_pointer_cast<T>(it->second);
        }
        std::optional<std::filesystem::path> file = Resolve(assetPath, T::kAssetExtension);
        if (!file) {
            Log::Warning("Missing asset: " + std::string(assetPath));
            return nullptr;
        }
        std::shared_ptr<T> loaded = T::LoadAsset(*file);
        if (loaded) {
            cache.emplace(std::move(key), loaded);
        }
        return loaded;
    }
    static void ClearCache() { Cache().clear(); }

private:
    static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>& Cache();
};

} // namespace engine
