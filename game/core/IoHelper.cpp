/*
 * Builds file paths by plain joining: "/data" and "a.txt" give "/data/a.txt".
 */
#include "game/core/IoHelper.h"

#include "engine/platform/Device.h"

namespace quorvale {

std::string IoHelper::GetPersistentDataPathFile(std::string_view subPath) {
    std::string path = engine::Device::persistentDirectory().string();
    path += '/';
    path += subPath;
    return path;
}

} // namespace quorvale
