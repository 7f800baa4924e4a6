/*
 * Carries activity down the object tree and drives the Awake, OnEnable and OnDisable calls that
 * follow from it. Attach and RefreshActiveInHierarchy share the components' awoken_ and
 * onEnableCalled_ flags, so whichever comes first makes the call and the other skips it.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetName(std::string name) {
    std::string old = std::move(name_);
    name_ = std::move(name);
    scene_->OnRenamed(*this, old);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    Transform* parent = transform_.parent();
    // Reads the parent's stored flag, so a parent must be refreshed before its children, as the
    // recursion below does.
    bool now = activeSelf_ && (parent == nullptr || parent->gameObject().activeInHierarchy_);
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        // By index: Awake and OnEnable may add components.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            c.RefreshRuns();
            if (c.destroyRequested()) {
                continue;
            }
            if (now) {
                if (!c.awoken_) {
                    c.awoken_ = true;
                    c.Awake();
                }
                // Activity is read again because Awake may have deactivated this object.
                if (c.enabled_ && !c.onEnableCalled_ && activeInHierarchy_) {
                    c.onEnableCalled_ = true;
                    c.OnEnable();
                }
            } else if (c.onEnableCalled_) {
                c.onEnableCalled_ = false;
                c.OnDisable();
            }
        }
    }
    for (size_t i = 0; i < transform_.children().size(); ++i) {
        transform_.children()[i]->gameObject().RefreshActiveInHierarchy();
    }
}

void GameObject::ComponentsChanged() {
    // Misses are remembered too: without this, a GetComponent that once found nothing would still
    // return null after the component was added.
    found_ = {};
    physicsHandlers_.clear();
    for (const auto& c : components_) {
        if ((c->hooks_ & (Component::kCollision | Component::kTrigger)) != 0) {
            physicsHandlers_.push_back(c.get());
        }
    }
}

void GameObject::Attach(std::unique_ptr<Component> owned, uint32_t hooks) {
    Component& c = *owned;
    c.gameObject_ = this;
    c.hooks_ = hooks;
    // Listed before Awake runs, so that Awake can find the component on its object. `c` stays
    // valid when the vector grows, as only the owning pointers move.
    components_.push_back(std::move(owned));
    ComponentsChanged();
    scene_->Register(c);
    if (activeInHierarchy_) {
        c.awoken_ = true;
        c.Awake();
        if (c.enabled_ && !c.onEnableCalled_ && !c.destroyRequested() && activeInHierarchy_) {
            c.onEnableCalled_ = true;
            c.OnEnable();
        }
    }
}

} // namespace engine
