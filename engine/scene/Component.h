#pragma once

#include "engine/core/Routine.h"
#include "engine/core/SmallObjectPool.h"
#include "engine/scene/Object.h"

#include <cstdint>

namespace engine {

class GameObject;
class Transform;
class Scene;
class Collider2D;
struct Collision2D;
class DebugOverlay;

// Behaviour attached to a GameObject. Every hook is optional; the scene calls only the hooks a
// component class overrides.
class Component : public Object {
public:
    ~Component() override = default;

    static void* operator new(size_t size) { return SmallObjectPool::Components().Allocate(size); }
    static void operator delete(void* block, size_t size) { SmallObjectPool::Components().Free(block, size); }

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    // Switching calls OnEnable or OnDisable when the object is active.
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Runs the routine's first step at once; the routine ends with this component.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // At creation (or at the first activation of an inactive object), before OnEnable. The object's
    // other components may not exist yet.
    virtual void Awake() {}
    // Each time the component becomes active and enabled, right after Awake the first time.
    virtual void OnEnable() {}
    // Each time the component stops being active and enabled, and before OnDestroy.
    virtual void OnDisable() {}
    // Once, at the start of the first frame in which the component is active and enabled, before
    // any FixedUpdate or Update of it. Every component of the scene built with it exists by then.
    virtual void Start() {}
    // Once per rendered frame while active and enabled.
    virtual void Update() {}
    // Once per fixed step (0.02 s of game time) before the physics step; none at time scale 0.
    virtual void FixedUpdate() {}
    // Once per rendered frame after every Update and the frame's routines.
    virtual void LateUpdate() {}
    // When the component or its object is destroyed (at the end of the frame). It must not start
    // routines: they would never run.
    virtual void OnDestroy() {}
    // Physics events, delivered after the step; handlers may create and destroy objects.
    virtual void OnCollisionEnter(const Collision2D&) {}
    virtual void OnCollisionStay(const Collision2D&) {}
    virtual void OnCollisionExit(const Collision2D&) {}
    virtual void OnTriggerEnter(Collider2D&) {}
    virtual void OnTriggerExit(Collider2D&) {}
    // When the application window gains or loses the focus (on a phone: comes back or goes to the
    // background).
    virtual void OnApplicationFocus(bool) {}
    // Each frame while the debug overlay is shown; draw only through the overlay.
    virtual void OnDebugOverlay(DebugOverlay&) {}

    enum Hook : uint32_t {
        kUpdate = 1u << 0,
        kFixedUpdate = 1u << 1,
        kLateUpdate = 1u << 2,
        kDebugOverlay = 1u << 3,
        kCollision = 1u << 4,
        kTrigger = 1u << 5,
    };
    // The hooks this component's class overrides, so that callers skip the empty ones.
    uint32_t hooks() const { return hooks_; }

private:
    friend class GameObject;
    friend class Scene;

    void RefreshRuns();

    GameObject* gameObject_ = nullptr;
    uint32_t hooks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;
    bool dying_ = false;
    // Started, enabled and active: the one flag the per-frame loops read.
    bool runs_ = false;
};

// Which per-frame and physics hooks a component class overrides, found at compile time so that the scene
// calls no empty hook of thousands of objects every frame.
template <class T> constexpr uint32_t OverriddenHooks() {
    uint32_t hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) {
        hooks |= Component::kUpdate;
    }
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) {
        hooks |= Component::kFixedUpdate;
    }
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) {
        hooks |= Component::kLateUpdate;
    }
    if constexpr (!std::is_same_v<decltype(&T::OnDebugOverlay), void (Component::*)(DebugOverlay&)>) {
        hooks |= Component::kDebugOverlay;
    }
    using CollisionHook = void (Component::*)(const Collision2D&);
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), CollisionHook> ||
                  !std::is_same_v<decltype(&T::OnCollisionStay), CollisionHook> ||
                  !std::is_same_v<decltype(&T::OnCollisionExit), CollisionHook>) {
        hooks |= Component::kCollision;
    }
    using TriggerHook = void (Component::*)(Collider2D&);
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), TriggerHook> ||
                  !std::is_same_v<decltype(&T::OnTriggerExit), TriggerHook>) {
        hooks |= Component::kTrigger;
    }
    return hooks;
}

} // namespace engine
