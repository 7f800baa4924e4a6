#pragma once

#include <optional>
#include <string>

namespace quorvale {

// Why a run could not write the file `path`, or nothing. Asking changes no file and leaves none
// behind.
std::optional<std::string> WhyUnwritable(const std::string& path);
// Why `path` cannot hold the player's data, or nothing; a missing directory is created.
std::optional<std::string> WhyNoDataDirectory(const std::string& path);

} // namespace quorvale
