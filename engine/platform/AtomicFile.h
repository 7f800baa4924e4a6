#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Replaces a file so that a crash or a power cut at any moment leaves either the old or the new
// contents readable: the new text goes to a temporary file, is flushed to the disk, and is renamed
// over the old one. The old file can be kept as the backup.
class AtomicFile {
public:
    // The files next to `path` that a replacement uses.
    static std::filesystem::path TemporaryPath(const std::filesystem::path& path);
    static std::filesystem::path BackupPath(const std::filesystem::path& path);

    // With keepBackup, the current file becomes the backup just before the new one takes its place.
    // False with a reason in `error` when the disk refuses; the old files are then untouched and the
    // temporary file is gone.
    // `permissions` are those of a new file before the umask: the owner's alone by default.
    static bool Replace(const std::filesystem::path& path, const std::string& contents, bool keepBackup,
                        std::string& error, int permissions = 0600);
    // The same, with the current file, when there is one, moved to `oldFileGoesTo` instead of being
    // replaced: at every moment the old contents are under one of the two names.
    static bool ReplaceKeepingOld(const std::filesystem::path& path, const std::string& contents,
                                  const std::filesystem::path& oldFileGoesTo, std::string& error,
                                  int permissions = 0600);
    // The whole file, or nothing when it does not exist, cannot be read or exceeds maxBytes. When
    // the file is there but cannot be used, `problem` (if given) says why; else it is left empty.
    static std::optional<std::string> Read(const std::filesystem::path& path, size_t maxBytes,
                                           std::string* problem = nullptr);
};

} // namespace engine
