#pragma once

#include <string>
#include <string_view>

namespace quorvale {

class IoHelper {
public:
    // The persistent data directory, "/", then subPath.
    static std::string GetPersistentDataPathFile(std::string_view subPath);
};

} // namespace quorvale
