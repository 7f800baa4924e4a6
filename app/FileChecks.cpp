#include "FileChecks.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <stdlib.h>
#include <system_error>
#include <unistd.h>

namespace quorvale {
namespace fs = std::filesystem;
namespace {

// Adding a file to a directory takes both write and search permission.
std::optional<std::string> Denied(const fs::path& path) {
    if (::access(path.c_str(), W_OK | X_OK) == 0) {
        return std::nullopt;
    }
    return std::strerror(errno);
}

} // namespace

std::optional<std::string> WhyUnwritable(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (fs::is_directory(status)) {
        return "it is a directory";
    }
    // The file is replaced by renaming a new one over it, which a device or a pipe must not be.
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        return "it is not a file";
    }
    // Opening asks the file system itself, which knows about read-only mounts and special folders
    // that permissions alone do not show.
    if (fs::exists(status)) {
        const int existing = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (existing < 0) {
            return std::strerror(errno);
        }
        ::close(existing);
    }
    // The new file is written beside the one it replaces.
    fs::path target = fs::is_symlink(path, error) ? fs::weakly_canonical(path, error) : fs::path(path);
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::string probe = (folder / ".quorvale-probe-XXXXXX").string();
    const int created = ::mkstemp(probe.data());
    if (created < 0) {
        return std::strerror(errno);
    }
    ::close(created);
    ::unlink(probe.c_str());
    return std::nullopt;
}

std::optional<std::string> WhyNoDataDirectory(const std::string& path) {
    std::error_code error;
    if (fs::exists(path, error) && !fs::is_directory(path, error)) {
        return "it is not a directory";
    }
    fs::create_directories(path, error);
    if (error) {
        return error.message();
    }
    return Denied(path);
}

} // namespace quorvale
