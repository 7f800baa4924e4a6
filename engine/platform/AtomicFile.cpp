/*
 * Replaces whole files through WholeFile and reads them back with a size limit. Both ways of
 * replacing meet in ReplaceKeepingOld, where Replace passes an empty path when no backup is
 * wanted. In a browser build a successful replacement is then announced to the page, and a failed
 * one is not.
 */
#include "engine/platform/AtomicFile.h"

#include "engine/core/WholeFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace engine {
namespace {

#ifdef __EMSCRIPTEN__
// In a browser the files live in memory: the page stores the replaced ones before this returns.
void StoreInBrowser(const std::filesystem::path& path, const std::filesystem::path& oldFileWent) {
    const std::string file = std::filesystem::absolute(path).string();
    // An empty path stays empty here, since it stands for no old file and must not turn into the
    // working directory.
    const std::string old =
        oldFileWent.empty() ? std::string() : std::filesystem::absolute(oldFileWent).string();
    // Blocks until the page's thread has run the script, so the string pointers stay valid
    // throughout.
    MAIN_THREAD_EM_ASM(
        {
            if (Module.quorvaleFilesChanged) {
                // The old file's new place comes first in the list, then the replaced file;
                // without an old file the list has one entry.
                Module.quorvaleFilesChanged($1 ? [ UTF8ToString($1), UTF8ToString($0) ] : [UTF8ToString($0)]);
            }
        },
        file.c_str(), old.empty() ? nullptr : old.c_str());
}
#endif

} // namespace

std::filesystem::path AtomicFile::TemporaryPath(const std::filesystem::path& path) {
    return WholeFile::TemporaryPath(path);
}

std::filesystem::path AtomicFile::BackupPath(const std::filesystem::path& path) {
    // Appended to the full name, extension included: "save.json" gives "save.json.bak".
    return path.string() + ".bak";
}

bool AtomicFile::Replace(const std::filesystem::path& path, const std::string& contents, bool keepBackup,
                         std::string& error, int permissions) {
    return ReplaceKeepingOld(path, contents, keepBackup ? BackupPath(path) : std::filesystem::path(), error,
                             permissions);
}

bool AtomicFile::ReplaceKeepingOld(const std::filesystem::path& path, const std::string& contents,
                                   const std::filesystem::path& oldFileGoesTo, std::string& error,
                                   int permissions) {
    if (!WholeFile::Replace(path, contents, oldFileGoesTo, permissions, error)) {
        return false;
    }
#ifdef __EMSCRIPTEN__
    StoreInBrowser(path, oldFileGoesTo);
#endif
    return true;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path, size_t maxBytes,
                                            std::string* problem) {
    std::string ignored;
    std::string& why = problem != nullptr ? *problem : ignored;
    // Cleared first, because text left from an earlier call would make a missing file look like an
    // unusable one.
    why.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) {
            why = std::string("cannot be opened: ") + std::strerror(errno);
        }
        return std::nullopt;
    }
    struct stat info {};
    // Opening a directory for reading succeeds, so the kind is checked here, on the descriptor
    // itself, which cannot come to mean another file in between.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        why = "is not a file";
        ::close(fd);
        return std::nullopt;
    }
    std::string contents;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the call before any data was read, so trying again loses nothing.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            why = std::string("cannot be read: ") + std::strerror(errno);
            break;
        }
        if (n == 0) {
            ::close(fd);
            return contents;
        }
        // Checked before appending, so contents never outgrows the limit. With maxBytes 5000, a
        // read of 4096 and one of 904 just fit; one byte more is refused.
        if (contents.size() + static_cast<size_t>(n) > maxBytes) {
            why = "is larger than " + std::to_string(maxBytes) + " bytes";
            break;
        }
        contents.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return std::nullopt;
}

} // namespace engine
