/*
 * Replaces a file's contents by writing them to a temporary sibling, flushing that to disk and
 * renaming it over the target, so the target's name is not given to a half-written file. The order
 * matters: contents are flushed before the renames, the directory after them. Failures up to the
 * last rename return false with a reason in the caller's error string.
 */
#include "engine/core/WholeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

// Reads errno, so it must run before a close or unlink that could overwrite it.
std::string Reason(const std::string& what, const std::filesystem::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

// A write may take fewer bytes than asked: if 4 of 10 are taken, the next call starts at offset 4
// with 6 left.
bool WriteAll(int fd, const std::string& contents) {
    size_t written = 0;
    while (written < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A zero-byte write sets no errno, so one is supplied for the caller's message.
        if (n == 0) {
            errno = ENOSPC;
        }
        if (n <= 0) {
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

bool WriteAndFlush(const std::filesystem::path& path, const std::string& contents, int permissions,
                   std::string& error) {
    // A temporary file left by an earlier run may carry other permissions, or be a link.
    ::unlink(path.c_str());
    // O_EXCL refuses a name that has reappeared since the unlink, links included. The umask may
    // still clear permission bits.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(permissions));
    if (fd < 0) {
        error = Reason("cannot create", path);
        return false;
    }
    if (!WriteAll(fd, contents) || ::fsync(fd) != 0) {
        error = Reason("cannot write", path);
        ::close(fd);
        return false;
    }
    // Close can report a delayed write error, so success waits for it.
    if (::close(fd) != 0) {
        error = Reason("cannot write", path);
        return false;
    }
    return true;
}

// Makes the renames themselves survive a power cut.
void FlushDirectory(const std::filesystem::path& directory) {
    // A bare file name has an empty parent path, hence the current directory.
    const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

// Appending keeps the directory: "a/b.json" gives "a/b.json.tmp", beside its target.
std::filesystem::path WholeFile::TemporaryPath(const std::filesystem::path& path) {
    return path.string() + ".tmp";
}

bool WholeFile::Replace(const std::filesystem::path& path, const std::string& contents,
                        const std::filesystem::path& oldFileGoesTo, int permissions, std::string& error) {
    std::error_code status;
    std::filesystem::path target = path;
    // Renaming onto a link would replace the link itself, so its destination becomes the target.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, status))) {
        target = std::filesystem::weakly_canonical(path, status);
        if (status) {
            error = "cannot follow the link " + path.string() + ": " + status.message();
            return false;
        }
    }
    const std::filesystem::path temporary = TemporaryPath(target);
    if (!WriteAndFlush(temporary, contents, permissions, error)) {
        ::unlink(temporary.c_str());
        return false;
    }
    // Between these two renames only the old file's new name exists, and it holds the old contents.
    if (!oldFileGoesTo.empty() && ::rename(target.c_str(), oldFileGoesTo.c_str()) != 0 && errno != ENOENT) {
        error = Reason("cannot keep the old contents of", target);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        error = Reason("cannot replace", target);
        ::unlink(temporary.c_str());
        return false;
    }
    FlushDirectory(target.parent_path());
    return true;
}

} // namespace engine
