/*
 * Maps asset paths to files under an ordered list of root folders and reads them. Resolve tries
 * each root in turn, and ResolveBelow walks the path one segment at a time through FindChild, so
 * letter case may differ at every level. The root list is found on first use and kept until
 * SetRoot replaces it, which also empties the cache of typed assets.
 */
#include "engine/resources/Resources.h"

#include "engine/app/LaunchOptions.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#ifndef QUORVALE_BUILD_ASSET_ROOT
#define QUORVALE_BUILD_ASSET_ROOT ""
#endif

namespace engine {
namespace fs = std::filesystem;
namespace {

// Unset means not searched yet, unlike an empty list, which is a finished search that found no
// root.
std::optional<std::vector<fs::path>>& SearchedRoots() {
    static std::optional<std::vector<fs::path>> roots;
    return roots;
}

// The error_code overload turns a failed query into false instead of an exception.
bool IsDirectory(const fs::path& p) {
    std::error_code ec;
    return !p.empty() && fs::is_directory(p, ec);
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts are needed because tolower is undefined for negative char values.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Sorted so that two files with one stem always resolve the same way.
std::vector<fs::path> Entries(const fs::path& dir) {
    std::vector<fs::path> entries;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list; an error midway keeps the entries read
    // so far.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        entries.push_back(it->path());
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

// Tries the exact name first, then scans the folder. By stem, "tiles" matches Tiles.json before
// Tiles.png because the entries are sorted. Only regular files match by stem, so a folder must
// match by its full name.
std::optional<fs::path> FindChild(const fs::path& dir, std::string_view name, bool byStem) {
    std::error_code ec;
    if (fs::exists(dir / std::string(name), ec)) {
        return dir / std::string(name);
    }
    for (const fs::path& entry : Entries(dir)) {
        if (SameIgnoringCase(entry.filename().string(), name) ||
            (byStem && fs::is_regular_file(entry, ec) && SameIgnoringCase(entry.stem().string(), name))) {
            return entry;
        }
    }
    return std::nullopt;
}

std::vector<fs::path> FindRoots() {
    std::vector<fs::path> roots;
    if (const auto& dataDir = LaunchOptions::Current().dataDirectory; dataDir && IsDirectory(*dataDir)) {
        roots.push_back(IsDirectory(fs::path(*dataDir) / "assets") ? fs::path(*dataDir) / "assets"
                                                                   : fs::path(*dataDir));
    }
    if (char* base = SDL_GetBasePath()) {
        fs::path nextToExecutable = fs::path(base) / "assets";
        // SDL hands over ownership of this string; the path above already holds its own copy.
        SDL_free(base);
        if (IsDirectory(nextToExecutable)) {
            roots.push_back(nextToExecutable);
        }
    }
    if (IsDirectory(QUORVALE_BUILD_ASSET_ROOT)) {
        roots.emplace_back(QUORVALE_BUILD_ASSET_ROOT);
    }
    return roots;
}

// For "Textures//tiles" with ".png", this enters Textures, skips the empty segment and looks for
// tiles.png.
std::optional<fs::path> ResolveBelow(const fs::path& root, std::string_view assetPath,
                                     std::string_view extension) {
    fs::path current = root;
    size_t start = 0;
    while (true) {
        size_t slash = assetPath.find('/', start);
        bool last = slash == std::string_view::npos;
        std::string part(assetPath.substr(start, last ? std::string_view::npos : slash - start));
        // Refused so that a path cannot climb above its root.
        if (part == "..") {
            return std::nullopt;
        }
        if (!part.empty() && part != ".") {
            // A required extension is appended, not compared, so "tiles.png" with ".png" would
            // look for tiles.png.png.
            std::optional<fs::path> next = last && !extension.empty()
                                               ? FindChild(current, part + std::string(extension), false)
                                               : FindChild(current, part, last);
            if (!next) {
                return std::nullopt;
            }
            current = *next;
        }
        if (last) {
            break;
        }
        start = slash + 1;
    }
    std::error_code ec;
    return fs::is_regular_file(current, ec) ? std::optional<fs::path>(current) : std::nullopt;
}

// Binary mode avoids newline translation, so LoadBytes gets the file's exact bytes.
std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// The reference points into the shared list, so do not hold it across SetRoot.
const std::vector<fs::path>& Resources::roots() {
    if (!SearchedRoots()) {
        SearchedRoots() = FindRoots();
    }
    return *SearchedRoots();
}

void Resources::SetRoot(fs::path root) {
    SearchedRoots() = root.empty() ? std::nullopt : std::optional<std::vector<fs::path>>({std::move(root)});
    // Cache keys hold the type and asset path but not the root, so old entries would otherwise
    // answer for the new one.
    ClearCache();
}

std::optional<fs::path> Resources::Resolve(std::string_view assetPath, std::string_view extension) {
    if (assetPath.empty()) {
        return std::nullopt;
    }
    for (const fs::path& root : roots()) {
        if (std::optional<fs::path> file = ResolveBelow(root, assetPath, extension)) {
            return file;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadText(std::string_view assetPath) {
    std::optional<fs::path> file = Resolve(assetPath);
    return file ? ReadFile(*file) : std::nullopt;
}

std::string Resources::LoadText(std::string_view assetPath) {
    // Null covers both an unresolved path and a file that cannot be opened; an existing empty file
    // gives empty text without a warning.
    std::optional<std::string> text = ReadText(assetPath);
    if (!text) {
        Log::Warning("Missing asset: " + std::string(assetPath));
        return {};
    }
    return *text;
}

std::vector<uint8_t> Resources::LoadBytes(std::string_view assetPath) {
    std::string text = LoadText(assetPath);
    return {text.begin(), text.end()};
}

// The type in the key is what makes Load's cast back from void valid. Entries keep their assets
// alive until ClearCache.
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>& Resources::Cache() {
    static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
    return cache;
}

} // namespace engine
