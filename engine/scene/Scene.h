#pragma once

#include "engine/core/RoutineScheduler.h"
#include "engine/scene/GameObject.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Scene;

// A per-scene service (physics world, sprite list, UI event system) that takes part in the frame.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    // After the FixedUpdate of every component in each fixed step.
    virtual void FixedStep() {}
    // After the fixed steps and before Update: pointer events of the UI.
    virtual void PreUpdate() {}
    // Before the objects of the frame are destroyed; the objects are still alive.
    virtual void BeforeDestroy(GameObject&) {}
};

// A template of an object tree; building a copy means calling it.
using Prefab = std::function<GameObject&(Scene&, Transform* parent)>;

class Scene {
public:
    Scene(std::string name, RoutineScheduler& routines);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    RoutineScheduler& routines() { return *routines_; }

    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
    GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr) {
        return prefab(*this, parent);
    }
    // The first active object of that name, in creation order; null when there is none.
    GameObject* Find(std::string_view name) const;
    const std::vector<Transform*>& roots() const { return roots_; }
    // Every object in creation order, destroyed ones excluded.
    std::vector<GameObject*> AllObjects() const;
    size_t objectCount() const { return objects_.size(); }

    // Takes effect at the end of the frame, for the object and all its children.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);

    template <class T> T* GetSystem() const {
        auto it = systems_.find(std::type_index(typeid(T)));
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <class T, class... Args> T& GetOrAddSystem(Args&&... args) {
        if (T* existing = GetSystem<T>()) {
            return *existing;
        }
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& system = *owned;
        systems_.emplace(std::type_index(typeid(T)), std::move(owned));
        systemOrder_.push_back(&system);
        return system;
    }

    // The phases of the frame, called by the application in its order.
    void RunStarts();
    void RunFixedUpdate();
    void RunPreUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunDebugOverlay(DebugOverlay& overlay);
    void BroadcastApplicationFocus(bool focused);
    void RunDeferredDestruction();

    // Moves a root object with its subtree and components from another scene into this one. Scene
    // systems are not told: an object that carries physics or sprites must not survive a load.
    void Adopt(Scene& from, GameObject& root);

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    void Register(Component& component);
    void OnRenamed(GameObject& object, const std::string& oldName);
    void ForgetName(const std::string& name, GameObject& object);
    void CollectSubtree(GameObject& object, std::vector<GameObject*>& out);
    void CollectDoomed(GameObject& object, std::vector<GameObject*>& out);
    void DestroyObjectsNow(const std::vector<GameObject*>& objects);
    void DestroyComponentsNow(const std::vector<Component*>& components);
    void ForgetComponents(const std::vector<Component*>& doomed);
    void CompactLists();
    void RunHook(std::vector<Component*>& list, void (Component::*hook)());

    std::string name_;
    RoutineScheduler* routines_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    // Looked up by string_view without making a string: scene singletons are found every frame.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, std::vector<GameObject*>, NameHash, std::equal_to<>> byName_;
    std::vector<Component*> pendingStart_;
    // Set when a component is added, enabled or activated: only then can a waiting one start. A
    // crowd's disabled colliders would otherwise be looked at every frame.
    bool startsDue_ = false;
    std::vector<Component*> updates_;
    std::vector<Component*> fixedUpdates_;
    std::vector<Component*> lateUpdates_;
    std::vector<Component*> debugOverlays_;
    std::vector<Weak<GameObject>> pendingDestroyObjects_;
    std::vector<Weak<Component>> pendingDestroyComponents_;
    std::unordered_map<std::type_index, std::unique_ptr<SceneSystem>> systems_;
    std::vector<SceneSystem*> systemOrder_;
    bool listsHaveHoles_ = false;
};

} // namespace engine
