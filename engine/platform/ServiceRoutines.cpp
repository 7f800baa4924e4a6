#include "engine/platform/ServiceRoutines.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

namespace engine {

bool ServiceRoutines::Start(Routine routine) {
    SceneManager* manager = SceneManager::Current();
    if (manager == nullptr) {
        Log::Warning("services: no application runs, so nothing can happen later");
        return false;
    }
    if (manager != manager_) {
        StopAll();
        manager_ = manager;
    }
    manager->routines().Start(std::move(routine), owner_);
    return true;
}

void ServiceRoutines::StopAll() {
    // Routines die with their application; only a live one still holds any of ours.
    if (manager_ != nullptr && manager_ == SceneManager::Current()) {
        manager_->routines().StopAll(owner_);
    }
    manager_ = nullptr;
}

} // namespace engine
