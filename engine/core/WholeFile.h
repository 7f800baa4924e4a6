#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Replaces a file so that a full disk, a crash or a power cut at any moment leaves either the old
// or the new contents readable: the new bytes go to a temporary file beside it, are flushed to the
// disk, and only then is that file renamed over the old one. A link is followed: the file it leads
// to is replaced.
class WholeFile {
public:
    // The file next to `path` that a replacement writes first.
    static std::filesystem::path TemporaryPath(const std::filesystem::path& path);

    // With `oldFileGoesTo`, the current file, when there is one, is moved there just before the new
    // one takes its place. `permissions` are those of the new file before the umask. False with a
    // one-line reason in `error` when the disk refuses; the old files are then untouched and the
    // temporary file is gone.
    static bool Replace(const std::filesystem::path& path, const std::string& contents,
                        const std::filesystem::path& oldFileGoesTo, int permissions, std::string& error);
};

} // namespace engine
