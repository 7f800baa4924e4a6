#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// Files the player keeps outside the app: handed out to be kept, and taken back in. A browser
// downloads the file and lets the player pick one; the desktop writes into and reads from one
// folder. The answers may come later, on the main thread.
class FileExchange {
public:
    // Whether the file was written, and where, when the system says.
    using Handed = std::function<void(bool written, const std::string& where)>;
    // The contents, or nothing when the player chose none or it could not be read.
    using Taken = std::function<void(std::optional<std::string> contents, const std::string& problem)>;

    virtual ~FileExchange() = default;
    virtual void HandOut(const std::string& name, const std::string& contents, Handed done) = 0;
    // `name` is the file the desktop looks for; a browser asks the player. Larger files are refused.
    virtual void TakeIn(const std::string& name, size_t maxBytes, Taken done) = 0;

    static FileExchange& Current();
    // Replaces the process's exchange; returns the one it replaced.
    static std::unique_ptr<FileExchange> Install(std::unique_ptr<FileExchange> exchange);
};

// Writes and reads the named file in one folder, at once.
class FolderFileExchange final : public FileExchange {
public:
    explicit FolderFileExchange(std::filesystem::path folder) : folder_(std::move(folder)) {}
    // The user's downloads folder (XDG_DOWNLOAD_DIR, else ~/Downloads), else the fallback.
    static std::filesystem::path DownloadsFolder(const std::filesystem::path& fallback);

    void HandOut(const std::string& name, const std::string& contents, Handed done) override;
    void TakeIn(const std::string& name, size_t maxBytes, Taken done) override;

private:
    std::filesystem::path folder_;
};

// Headless and tests: the files live in memory, where a test can read and change them.
class MemoryFileExchange final : public FileExchange {
public:
    void HandOut(const std::string& name, const std::string& contents, Handed done) override;
    void TakeIn(const std::string& name, size_t maxBytes, Taken done) override;

    std::map<std::string, std::string> files;
};

} // namespace engine
