#include "engine/platform/PersistentStorage.h"

namespace engine {
namespace {

std::unique_ptr<PersistentStorage>& Installed() {
    static std::unique_ptr<PersistentStorage> storage = std::make_unique<RecordingPersistentStorage>();
    return storage;
}

} // namespace

PersistentStorage& PersistentStorage::Current() {
    return *Installed();
}

std::unique_ptr<PersistentStorage> PersistentStorage::Install(std::unique_ptr<PersistentStorage> storage) {
    if (!storage) {
        storage = std::make_unique<RecordingPersistentStorage>();
    }
    std::swap(Installed(), storage);
    return storage;
}

} // namespace engine
