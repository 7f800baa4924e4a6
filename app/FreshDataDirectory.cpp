/*
 * Ties a temporary directory to an object's lifetime, made by mkdtemp and removed by the
 * destructor.
 */
#include "FreshDataDirectory.h"

#include <cerrno>
#include <filesystem>
#include <stdlib.h>
#include <system_error>
#include <vector>

namespace quorvale {

FreshDataDirectory::FreshDataDirectory() {
    const std::string pattern = (std::filesystem::temp_directory_path() / "quorvale-run-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs a writable buffer that ends in a
    // null character.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr) {
        throw std::filesystem::filesystem_error("cannot make a fresh data directory", pattern,
                                                std::error_code(errno, std::generic_category()));
    }
    path_ = name.data();
}

FreshDataDirectory::~FreshDataDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace quorvale
