#pragma once

#include <string>

namespace quorvale {

// An empty directory of its own in the system's temporary folder, removed with all it holds when
// this object goes. A run that must repeat exactly keeps its store there.
class FreshDataDirectory {
public:
    // Throws std::filesystem::filesystem_error when no directory can be made.
    FreshDataDirectory();
    ~FreshDataDirectory();
    FreshDataDirectory(const FreshDataDirectory&) = delete;
    FreshDataDirectory& operator=(const FreshDataDirectory&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace quorvale
