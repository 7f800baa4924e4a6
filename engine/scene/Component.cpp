/*
 * Keeps a component's run flag and its OnEnable and OnDisable calls in step with its own switch
 * and its object's activity, and runs its routines through the scene with itself as owner.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Transform& Component::transform() const {
    return gameObject_->transform();
}

Scene& Component::scene() const {
    return gameObject_->scene();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_->activeInHierarchy();
}

void Component::RefreshRuns() {
    runs_ = started_ && enabled_ && !dying_ && gameObject_->activeInHierarchy();
    if (!started_) {
        gameObject_->scene().startsDue_ = true;
    }
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    RefreshRuns();
    // Before Awake only the switch is stored; GameObject calls OnEnable later, on activation.
    if (!awoken_ || destroyRequested()) {
        return;
    }
    if (enabled && gameObject_->activeInHierarchy() && !onEnableCalled_) {
        // Set before the hook, so that a SetEnabled(false) inside OnEnable still gets its
        // OnDisable.
        onEnableCalled_ = true;
        OnEnable();
    } else if (!enabled && onEnableCalled_) {
        onEnableCalled_ = false;
        OnDisable();
    }
}

RoutineId Component::StartRoutine(Routine routine) {
    return scene().routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineId id) {
    scene().routines().Stop(id);
}

void Component::StopAllRoutines() {
    scene().routines().StopAll(this);
}

} // namespace engine
