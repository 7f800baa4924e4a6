/*
 * Keeps the objects of one scene, runs their components through the phases of a frame and tears
 * them down. A component is entered in one list per hook it uses, and the run loops walk those
 * lists by index while hooks may add or destroy components. Destruction therefore only nulls list
 * entries, and the holes are squeezed out later. Destroy marks and queues; the queue is worked off
 * at the end of the frame by the same routines that serve the immediate variants. Those mark
 * everything doomed first, then call handlers, then drop every raw pointer, and free the memory
 * last.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {
namespace {
// Counted in list entries, not bytes.
constexpr size_t kPrefetchAhead = 8;
}

// The scheduler is borrowed and must outlive the scene, because the destructor still stops
// routines through it.
Scene::Scene(std::string name, RoutineScheduler& routines) : name_(std::move(name)), routines_(&routines) {}

Scene::~Scene() {
    // A separate list, since DestroyObjectsNow erases from roots_ as it works. Children are
    // reached through their roots.
    std::vector<GameObject*> roots;
    for (Transform* t : roots_) {
        roots.push_back(&t->gameObject());
    }
    DestroyObjectsNow(roots);
    // Systems go after the objects, whose destruction still calls BeforeDestroy on them. The order
    // list holds raw pointers into systems_, so it is emptied first.
    systemOrder_.clear();
    systems_.clear();
}

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& object = *owned;
    objects_.push_back(std::move(owned));
    byName_[object.name()].push_back(&object);
    roots_.push_back(&object.transform());
    if (parent != nullptr) {
        // With keepWorld false the local values stay as they are and count relative to the new
        // parent.
        object.transform().SetParent(parent, false);
    }
    return object;
}

// Null means either that the name is unknown or that every object bearing it is inactive.
GameObject* Scene::Find(std::string_view name) const {
    auto it = byName_.find(name);
    if (it == byName_.end()) {
        return nullptr;
    }
    for (GameObject* object : it->second) {
        if (object->activeInHierarchy()) {
            return object;
        }
    }
    return nullptr;
}

std::vector<GameObject*> Scene::AllObjects() const {
    std::vector<GameObject*> all;
    all.reserve(objects_.size());
    for (const auto& o : objects_) {
        all.push_back(o.get());
    }
    return all;
}

void Scene::ForgetName(const std::string& name, GameObject& object) {
    auto it = byName_.find(name);
    if (it != byName_.end()) {
        std::erase(it->second, &object);
        // An emptied entry is removed so that names no longer in use do not pile up in the map.
        if (it->second.empty()) {
            byName_.erase(it);
        }
    }
}

void Scene::OnRenamed(GameObject& object, const std::string& oldName) {
    // The object already carries its new name here, so the old entry can only be found through
    // oldName.
    ForgetName(oldName, object);
    byName_[object.name()].push_back(&object);
}

// Call once per component and scene: nothing checks for an existing entry, and a second one would
// run the hook twice a frame. Adopt also comes through here with components that have already
// started, which is why only unstarted ones join pendingStart_.
void Scene::Register(Component& c) {
    if (c.hooks_ & Component::kUpdate) {
        updates_.push_back(&c);
    }
    if (c.hooks_ & Component::kFixedUpdate) {
        fixedUpdates_.push_back(&c);
    }
    if (c.hooks_ & Component::kLateUpdate) {
        lateUpdates_.push_back(&c);
    }
    if (c.hooks_ & Component::kDebugOverlay) {
        debugOverlays_.push_back(&c);
    }
    if (!c.started_) {
        pendingStart_.push_back(&c);
        startsDue_ = true;
    }
}

void Scene::RunStarts() {
    if (!startsDue_) {
        return;
    }
    // Cleared before the loop, so that a component registered by a Start can raise it again for
    // the next call.
    startsDue_ = false;
    // By index: a Start may add components, which start in the same pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (c == nullptr || c->started_ || !c->isActiveAndEnabled()) {
            continue;
        }
        // Slot and flag are settled before Start runs, so even a nested RunStarts cannot start the
        // component twice.
        pendingStart_[i] = nullptr;
        c->started_ = true;
        c->RefreshRuns();
        c->Start();
    }
    // Inactive components that were passed over stay in the list and wait for a later pass.
    std::erase_if(pendingStart_, [](Component* c) { return c == nullptr || c->started_; });
}

// The size is read anew each turn, so a component added by a hook can still run in this pass. One
// destroyed by a hook has become null and is skipped.
void Scene::RunHook(std::vector<Component*>& list, void (Component::*hook)()) {
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (c != nullptr && c->runs_) {
            (c->*hook)();
        }
    }
}

void Scene::RunFixedUpdate() {
    RunHook(fixedUpdates_, &Component::FixedUpdate);
    for (SceneSystem* system : systemOrder_) {
        system->FixedStep();
    }
}

void Scene::RunPreUpdate() {
    for (SceneSystem* system : systemOrder_) {
        system->PreUpdate();
    }
}

void Scene::RunUpdate() {
    for (size_t i = 0; i < updates_.size(); ++i) {
        // Components lie scattered between their objects in memory; fetching a few ahead hides
        // most of the cache misses of a scene with thousands of them.
        if (i + kPrefetchAhead < updates_.size()) {
            // Only the address is used, so a null hole does no harm here. With 20 entries, index
            // 11 fetches entry 19 and from index 12 on nothing is fetched.
            __builtin_prefetch(updates_[i + kPrefetchAhead]);
        }
        Component* c = updates_[i];
        if (c != nullptr && c->runs_) {
            c->Update();
        }
    }
}

void Scene::RunLateUpdate() {
    RunHook(lateUpdates_, &Component::LateUpdate);
}

void Scene::RunDebugOverlay(DebugOverlay& overlay) {
    for (size_t i = 0; i < debugOverlays_.size(); ++i) {
        Component* c = debugOverlays_[i];
        if (c != nullptr && c->runs_) {
            c->OnDebugOverlay(overlay);
        }
    }
}

void Scene::BroadcastApplicationFocus(bool focused) {
    // Handlers may create or destroy objects, which changes the containers walked here. The weak
    // snapshot is unaffected, and a component destroyed by an earlier handler reads as null.
    std::vector<Weak<Component>> receivers;
    for (const auto& object : objects_) {
        for (const auto& c : object->components_) {
            receivers.emplace_back(c.get());
        }
    }
    for (const Weak<Component>& weak : receivers) {
        if (Component* c = weak.get(); c != nullptr && c->isActiveAndEnabled() && c->awoken_) {
            c->OnApplicationFocus(focused);
        }
    }
}

void Scene::CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform().children()) {
        CollectSubtree(child->gameObject(), out);
    }
}

void Scene::Destroy(GameObject& object) {
    // Also covers a child of a tree already marked, so nothing below a queued object is queued
    // again.
    if (object.destroyRequested()) {
        return;
    }
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* o : subtree) {
        o->MarkDestroyRequested();
        for (const auto& c : o->components_) {
            c->MarkDestroyRequested();
        }
    }
    // Only the top object is queued, as the subtree is collected afresh when it is destroyed. The
    // reference is weak because DestroyImmediate may get there first.
    pendingDestroyObjects_.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
    if (component.destroyRequested()) {
        return;
    }
    component.MarkDestroyRequested();
    pendingDestroyComponents_.emplace_back(&component);
}

void Scene::DestroyImmediate(GameObject& object) {
    DestroyObjectsNow({&object});
}

void Scene::DestroyImmediate(Component& component) {
    DestroyComponentsNow({&component});
}

void Scene::RunDeferredDestruction() {
    // OnDestroy handlers may destroy further objects; those go in the same frame.
    while (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()) {
        std::vector<Component*> components;
        // The exchange empties the queue before any handler runs, so new requests land in a fresh
        // one and the outer loop picks them up.
        for (const Weak<Component>& weak : std::exchange(pendingDestroyComponents_, {})) {
            if (Component* c = weak.get()) {
                components.push_back(c);
            }
        }
        DestroyComponentsNow(components);
        std::vector<GameObject*> objects;
        // Resolved only after the components are gone, since their OnDestroy may have destroyed
        // some of these objects at once.
        for (const Weak<GameObject>& weak : std::exchange(pendingDestroyObjects_, {})) {
            if (GameObject* o = weak.get()) {
                objects.push_back(o);
            }
        }
        DestroyObjectsNow(objects);
    }
    CompactLists();
}

// Erasing shifts later entries, so this must not happen while a loop walks the lists. At index 3,
// erasing a hole at 1 would slide entry 4 into place 3 and the loop would skip it.
void Scene::CompactLists() {
    if (!listsHaveHoles_) {
        return;
    }
    auto isHole = [](Component* c) { return c == nullptr; };
    std::erase_if(updates_, isHole);
    std::erase_if(fixedUpdates_, isHole);
    std::erase_if(lateUpdates_, isHole);
    std::erase_if(debugOverlays_, isHole);
    std::erase_if(pendingStart_, isHole);
    listsHaveHoles_ = false;
}

void Scene::ForgetComponents(const std::vector<Component*>& doomed) {
    if (doomed.empty()) {
        return;
    }
    auto clear = [this](std::vector<Component*>& list) {
        for (Component*& c : list) {
            // Goes by the dying_ flag, not by membership in doomed, so one pass per list is enough
            // for any number of components. Callers must set the flag first.
            if (c != nullptr && c->dying_) {
                c = nullptr;
                listsHaveHoles_ = true;
            }
        }
    };
    clear(updates_);
    clear(fixedUpdates_);
    clear(lateUpdates_);
    clear(debugOverlays_);
    clear(pendingStart_);
}

void Scene::DestroyComponentsNow(const std::vector<Component*>& components) {
    std::vector<Component*> doomed;
    for (Component* c : components) {
        // Skips duplicates and components whose destruction is already under way further up the
        // call stack.
        if (c->dying_) {
            continue;
        }
        c->dying_ = true;
        c->runs_ = false;
        c->MarkDestroyRequested();
        doomed.push_back(c);
    }
    for (Component* c : doomed) {
        if (c->onEnableCalled_) {
            // Cleared before the call, so a nested path cannot send a second OnDisable for the
            // same OnEnable.
            c->onEnableCalled_ = false;
            c->OnDisable();
        }
        if (c->awoken_) {
            c->OnDestroy();
        }
        // After the handlers, so that routines they started are stopped too.
        routines_->StopAll(c);
    }
    ForgetComponents(doomed);
    for (Component* c : doomed) {
        // Fetched first, because the erase below frees the component.
        GameObject& owner = *c->gameObject_;
        std::erase_if(owner.components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        owner.ComponentsChanged();
    }
}

void Scene::DestroyObjectsNow(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> doomed;
    for (GameObject* root : roots) {
        // If a child and then its parent were queued, the child is collected first and the
        // parent's walk leaves it out.
        if (!root->dying_) {
            CollectDoomed(*root, doomed);
        }
    }
    std::vector<Component*> components;
    for (GameObject* o : doomed) {
        o->MarkDestroyRequested();
        for (SceneSystem* system : systemOrder_) {
            // Systems see the object before the OnDisable and OnDestroy calls made below.
            system->BeforeDestroy(*o);
        }
        for (const auto& c : o->components_) {
            if (!c->dying_) {
                c->dying_ = true;
                c->runs_ = false;
                c->MarkDestroyRequested();
                components.push_back(c.get());
            }
        }
    }
    for (Component* c : components) {
        if (c->onEnableCalled_) {
            c->onEnableCalled_ = false;
            c->OnDisable();
        }
        if (c->awoken_) {
            c->OnDestroy();
        }
        routines_->StopAll(c);
    }
    ForgetComponents(components);
    for (GameObject* o : doomed) {
        // From here weak references to these objects read null, though their memory remains. The
        // erasures below filter on this flag rather than dying_, so a nested call does not free
        // objects whose handlers are still running in an outer one.
        o->MarkDead();
    }
    // One pass per name, not per object: a scene holds thousands of objects of the same name.
    for (GameObject* o : doomed) {
        auto it = byName_.find(o->name());
        if (it != byName_.end()) {
            std::erase_if(it->second, [](GameObject* g) { return !g->life()->alive; });
            if (it->second.empty()) {
                byName_.erase(it);
            }
        }
    }
    auto dead = [](Transform* t) { return !t->gameObject().life()->alive; };
    std::erase_if(roots_, dead);
    for (GameObject* root : roots) {
        // Only a root can hang under a surviving parent; the parents of the other doomed objects
        // die with them.
        if (Transform* parent = root->transform().parent(); parent && parent->gameObject().life()->alive) {
            std::erase_if(parent->children_, dead);
        }
    }
    // Frees the objects, and so comes last: the filters above still read through pointers to them.
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o->life()->alive; });
}

void Scene::CollectDoomed(GameObject& object, std::vector<GameObject*>& out) {
    // Marked on the way down, so each object is collected once.
    object.dying_ = true;
    out.push_back(&object);
    for (Transform* child : object.transform().children()) {
        if (!child->gameObject().dying_) {
            CollectDoomed(child->gameObject(), out);
        }
    }
}

void Scene::Adopt(Scene& from, GameObject& root) {
    if (&from == this || root.transform().parent() != nullptr) {
        return;
    }
    std::vector<GameObject*> subtree;
    from.CollectSubtree(root, subtree);
    std::vector<Component*> components;
    for (GameObject* o : subtree) {
        for (const auto& c : o->components_) {
            // Borrowed as a marker for ForgetComponents and taken back right after. Nothing is
            // destroyed and no handler runs.
            c->dying_ = true;
            components.push_back(c.get());
        }
    }
    from.ForgetComponents(components);
    for (Component* c : components) {
        c->dying_ = false;
    }
    std::erase(from.roots_, &root.transform());
    for (GameObject* o : subtree) {
        auto it = std::find_if(from.objects_.begin(), from.objects_.end(),
                               [o](const std::unique_ptr<GameObject>& p) { return p.get() == o; });
        // Only ownership moves. The object keeps its address, so pointers and weak references to
        // it stay valid.
        objects_.push_back(std::move(*it));
        from.objects_.erase(it);
        from.ForgetName(o->name(), *o);
        byName_[o->name()].push_back(o);
        o->scene_ = this;
    }
    roots_.push_back(&root.transform());
    for (Component* c : components) {
        // Needs dying_ cleared and the old lists purged. Components that have not started wait for
        // this scene's RunStarts.
        Register(*c);
    }
    from.CompactLists();
}

} // namespace engine
