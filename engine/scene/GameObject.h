#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

#include <array>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Scene;

class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name);
    Scene& scene() const { return *scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Constructs the component; its Awake and OnEnable run at once when the object is active.
    template <class T, class... Args> T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        // Taken before ownership moves; the component stays at the same heap address, so the
        // reference remains good.
        T& component = *owned;
        Attach(std::move(owned), OverriddenHooks<T>());
        return component;
    }

    template <class T> T* GetComponent() const {
        const std::type_info* type = &typeid(T);
        for (const FoundComponent& found : found_) {
            if (found.type == type && (found.component == nullptr || !found.component->destroyRequested())) {
                return static_cast<T*>(found.typed);
            }
        }
        for (const auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->destroyRequested()) {
                Remember(type, c.get(), typed);
                return typed;
            }
        }
        Remember(type, nullptr, nullptr);
        return nullptr;
    }

    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->destroyRequested()) {
                found.push_back(typed);
            }
        }
        return found;
    }

    // This object first, then its children depth first; inactive objects only when asked for.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        // Nothing below an inactive object can be active, so the whole branch is cut here.
        if (!includeInactive && !activeInHierarchy_) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (Transform* child : transform_.children()) {
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    // This object first, then its parents upwards.
    template <class T> T* GetComponentInParent() const {
        // Starts at this object and ignores the active state on the way up.
        for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
            if (T* found = t->gameObject().GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Its components that override a collision or trigger hook, in component order: a crowd's
    // contacts are delivered every step, and most components hear none of them.
    const std::vector<Component*>& physicsHandlers() const { return physicsHandlers_; }

private:
    friend class Scene;
    friend class Component;
    friend class Transform;

    // Appends to the caller's vector, so the recursion has no results to merge.
    template <class T> void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) {
            return;
        }
        for (T* c : GetComponents<T>()) {
            found.push_back(c);
        }
        for (Transform* child : transform_.children()) {
            child->gameObject().CollectInChildren(found, includeInactive);
        }
    }

    // The last two look-ups by type, found or not: the physics step asks a crowd's objects for
    // the same components every step, and each miss costs a dynamic_cast per component. Emptied
    // whenever the list of components changes; a component since marked for destruction is
    // looked up again.
    struct FoundComponent {
        const std::type_info* type = nullptr;
        Component* component = nullptr;
        void* typed = nullptr;
    };
    void Remember(const std::type_info* type, Component* component, void* typed) const {
        found_[1] = found_[0];
        found_[0] = {type, component, typed};
    }
    void ComponentsChanged();

    void Attach(std::unique_ptr<Component> component, uint32_t hooks);
    void RefreshActiveInHierarchy();

    Scene* scene_;
    std::string name_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::array<FoundComponent, 2> found_{};
    std::vector<Component*> physicsHandlers_;
    bool activeSelf_ = true;
    // Cached. True fits a new root; CreateGameObject corrects it through SetParent when the parent
    // is inactive.
    bool activeInHierarchy_ = true;
    // Set when teardown starts, whereas a deferred Destroy sets destroyRequested() at once. It
    // keeps an object from being collected twice.
    bool dying_ = false;
};

} // namespace engine
