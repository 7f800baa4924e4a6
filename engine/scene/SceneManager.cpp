/*
 * Holds the registered scene builders and swaps the active scene for a newly built one.
 * LoadImmediate swaps on the spot, while LoadAsync leaves a request that FinishPendingLoad carries
 * out; both end in Replace, which moves the surviving objects across before the old scene is
 * destroyed.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace engine {
namespace {
SceneManager* gCurrent = nullptr;
}

// Managers nest: the newest one becomes current, and its destructor hands the place back to the
// one before.
SceneManager::SceneManager() : active_(std::make_unique<Scene>("", routines_)), previousCurrent_(gCurrent) {
    gCurrent = this;
}

SceneManager::~SceneManager() {
    // Done while gCurrent is still set, so OnDestroy handlers that call Current() get this
    // manager.
    active_.reset();
    if (gCurrent == this) {
        gCurrent = previousCurrent_;
    }
}

SceneManager* SceneManager::Current() {
    return gCurrent;
}

void SceneManager::Register(std::string name, Builder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::Has(const std::string& name) const {
    return builders_.count(name) != 0;
}

std::vector<std::string> SceneManager::SceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders_) {
        names.push_back(name);
    }
    return names;
}

std::shared_ptr<const SceneLoad> SceneManager::LoadAsync(const std::string& name) {
    // Replace looks the builder up with at(), which throws for an unknown name, so the check
    // belongs here.
    if (!Has(name)) {
        Log::Error("Unknown scene: " + name);
        return nullptr;
    }
    // A later call before the swap takes the place of this request, and the earlier handle's
    // isDone stays false.
    pending_ = std::make_shared<SceneLoad>();
    pending_->sceneName = name;
    return pending_;
}

bool SceneManager::LoadImmediate(const std::string& name) {
    if (!Has(name)) {
        Log::Error("Unknown scene: " + name);
        return false;
    }
    Replace(name);
    return true;
}

void SceneManager::FinishPendingLoad() {
    if (!pending_) {
        return;
    }
    // Taken out first, so a LoadAsync made while the new scene is being built stays pending for
    // the next call.
    std::shared_ptr<SceneLoad> load = std::move(pending_);
    Replace(load->sceneName);
    load->isDone = true;
}

void SceneManager::Replace(const std::string& name) {
    auto next = std::make_unique<Scene>(name, routines_);
    for (const Weak<GameObject>& weak : survivors_) {
        if (GameObject* survivor = weak.get()) {
            // Adopt ignores an object that has been given a parent since it was registered, so
            // that one goes down with the old scene.
            next->Adopt(*active_, *survivor);
        }
    }
    std::erase_if(survivors_, [](const Weak<GameObject>& w) { return !w; });
    // The old scene is torn down before the new one is built, so its OnDestroy handlers never see
    // objects of the new scene.
    std::unique_ptr<Scene> old = std::exchange(active_, std::move(next));
    old.reset();
    Random::BeginScene();
    builders_.at(name)(*active_);
    for (const Builder& addition : additions_) {
        addition(*active_);
    }
}

void SceneManager::AddToEveryScene(Builder addition) {
    additions_.push_back(std::move(addition));
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    if (object.transform().parent() != nullptr) {
        Log::Warning("DontDestroyOnLoad only works for root objects: " + object.name());
        return;
    }
    survivors_.emplace_back(&object);
}

void SceneManager::KeepInActiveScene(GameObject& object) {
    std::erase_if(survivors_, [&object](const Weak<GameObject>& w) { return w.get() == &object; });
}

GameObject* SceneManager::Find(std::string_view name) {
    return gCurrent ? gCurrent->active().Find(name) : nullptr;
}

} // namespace engine
