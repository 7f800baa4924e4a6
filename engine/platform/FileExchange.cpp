/*
 * Moves named files between the game and a place outside it, a folder on disk or a map in memory,
 * and keeps the process's one exchange in a shared slot. Both exchanges here call the callback
 * before HandOut or TakeIn returns, so a caller must be ready for it to run inside its own call.
 * Success or failure reaches the caller through that callback's arguments.
 */
#include "engine/platform/FileExchange.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/InstalledService.h"

#include <cstdlib>
#include <system_error>

#include <utility>

namespace engine {
namespace {

std::string TooLarge(size_t maxBytes) {
    return "the file is larger than " + std::to_string(maxBytes) + " bytes";
}

} // namespace

FileExchange& FileExchange::Current() {
    return InstalledService<FileExchange, MemoryFileExchange>::Current();
}

std::unique_ptr<FileExchange> FileExchange::Install(std::unique_ptr<FileExchange> exchange) {
    return InstalledService<FileExchange, MemoryFileExchange>::Install(std::move(exchange));
}

std::filesystem::path FolderFileExchange::DownloadsFolder(const std::filesystem::path& fallback) {
    std::error_code error;
    // An empty variable counts as unset, and a folder that does not exist falls through to the
    // next choice.
    if (const char* xdg = std::getenv("XDG_DOWNLOAD_DIR"); xdg != nullptr && *xdg != '\0') {
        if (std::filesystem::is_directory(xdg, error)) {
            return xdg;
        }
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        const std::filesystem::path downloads = std::filesystem::path(home) / "Downloads";
        if (std::filesystem::is_directory(downloads, error)) {
            return downloads;
        }
    }
    return fallback;
}

void FolderFileExchange::HandOut(const std::string& name, const std::string& contents, Handed done) {
    const std::filesystem::path file = folder_ / name;
    std::string error;
    const bool written = AtomicFile::Replace(file, contents, false, error);
    done(written, written ? file.string() : error);
}

void FolderFileExchange::TakeIn(const std::string& name, size_t maxBytes, Taken done) {
    std::string problem;
    std::optional<std::string> contents = AtomicFile::Read(folder_ / name, maxBytes, &problem);
    // A read that gives neither contents nor a problem is taken as a missing file; other problems
    // pass through unchanged.
    if (!contents && problem.empty()) {
        problem = "there is no " + (folder_ / name).string();
    }
    done(std::move(contents), problem);
}

void MemoryFileExchange::HandOut(const std::string& name, const std::string& contents, Handed done) {
    files[name] = contents;
    done(true, name);
}

void MemoryFileExchange::TakeIn(const std::string& name, size_t maxBytes, Taken done) {
    const auto it = files.find(name);
    if (it == files.end()) {
        done(std::nullopt, "there is no " + name);
    } else if (it->second.size() > maxBytes) {
        done(std::nullopt, TooLarge(maxBytes));
    } else {
        done(it->second, "");
    }
}

} // namespace engine
