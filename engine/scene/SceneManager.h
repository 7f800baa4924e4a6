#pragma once

#include "engine/core/Math.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Progress of an asynchronous scene load.
struct SceneLoad {
    std::string sceneName;
    bool isDone = false;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The manager of the running application; null when none exists.
    static SceneManager* Current();

    void Register(std::string name, Builder builder);
    // Runs after the builder of every scene loaded from now on, in the order of addition: for tools
    // that every scene carries.
    void AddToEveryScene(Builder addition);
    bool Has(const std::string& name) const;
    std::vector<std::string> SceneNames() const;

    // Replaces the active scene at the start of the next frame. Returns null for an unknown name.
    std::shared_ptr<const SceneLoad> LoadAsync(const std::string& name);
    // Replaces the active scene at once; false for an unknown name.
    bool LoadImmediate(const std::string& name);
    // Called by the application at the start of every frame.
    void FinishPendingLoad();
    bool loadPending() const { return pending_ != nullptr; }

    Scene& active() { return *active_; }
    // The root object moves into every scene loaded after this one.
    void DontDestroyOnLoad(GameObject& object);
    // Undoes DontDestroyOnLoad: the object is unloaded with the active scene.
    void KeepInActiveScene(GameObject& object);
    RoutineScheduler& routines() { return routines_; }

    // Finds an active object of that name in the active scene.
    static GameObject* Find(std::string_view name);

    // The size in pixels of the screen the scenes are shown on; whoever presents them keeps it
    // current, so cameras and canvases need not know who that is.
    Vec2 screenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 size) { screenSize_ = size; }

private:
    void Replace(const std::string& name);

    RoutineScheduler routines_;
    std::map<std::string, Builder> builders_;
    std::vector<Builder> additions_;
    std::unique_ptr<Scene> active_;
    std::shared_ptr<SceneLoad> pending_;
    std::vector<Weak<GameObject>> survivors_;
    SceneManager* previousCurrent_;
    Vec2 screenSize_{1280.0f, 720.0f};
};

} // namespace engine
