#include "FileChecks.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace quorvale {
namespace fs = std::filesystem;
namespace {

std::optional<std::string> Denied(const fs::path& path, int mode) {
    if (::access(path.c_str(), mode) == 0) {
        return std::nullopt;
    }
    return std::strerror(errno);
}

} // namespace

std::optional<std::string> WhyUnwritable(const std::string& path) {
    std::error_code error;
    const fs::file_status file = fs::status(path, error);
    if (fs::is_directory(file)) {
        return "it is a directory";
    }
    if (fs::exists(file)) {
        return Denied(path, W_OK);
    }
    if (file.type() != fs::file_type::not_found) {
        return error.message();
    }
    fs::path folder = fs::path(path).parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    if (!fs::is_directory(folder, error)) {
        return error ? error.message() : std::strerror(ENOTDIR);
    }
    return Denied(folder, W_OK | X_OK);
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
    return Denied(path, W_OK | X_OK);
}

} // namespace quorvale
