/*
 * Probes paths before a run begins, by trying the operation itself where that leaves nothing
 * behind. Both checks return the reason as text, so an empty optional means the path can be used.
 */
#include "FileChecks.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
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
    if (fs::is_directory(path, error)) {
        return "it is a directory";
    }
    // Opening asks the file system itself, which knows about read-only mounts and special folders
    // that permissions alone do not show.
    const int existing = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (existing >= 0) {
        ::close(existing);
        return std::nullopt;
    }
    // Only a missing file is worth trying to create; any other error is the answer.
    if (errno != ENOENT) {
        return std::strerror(errno);
    }
    // O_EXCL makes sure the file is new, so the unlink below cannot remove somebody else's.
    const int created = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (created < 0) {
        return std::strerror(errno);
    }
    ::close(created);
    ::unlink(path.c_str());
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
