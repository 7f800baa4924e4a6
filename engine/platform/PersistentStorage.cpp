/*
 * Reaches the process's storage service through a shared slot; a reference from Current lasts only
 * as long as the owner Install later returns.
 */
#include "engine/platform/PersistentStorage.h"

#include "engine/platform/InstalledService.h"

#include <utility>

namespace engine {

PersistentStorage& PersistentStorage::Current() {
    return InstalledService<PersistentStorage, RecordingPersistentStorage>::Current();
}

std::unique_ptr<PersistentStorage> PersistentStorage::Install(std::unique_ptr<PersistentStorage> storage) {
    return InstalledService<PersistentStorage, RecordingPersistentStorage>::Install(std::move(storage));
}

} // namespace engine
