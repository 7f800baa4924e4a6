#pragma once

#include "engine/physics/PhysicsEvent.h"

#include <vector>

namespace engine {

class GameObject;
class Rigidbody2D;

// Delivers a step's events to the components of both colliders' objects and of their bodies'
// objects. Handlers may create, change and destroy anything: whatever goes away is struck from the
// events still waiting, and a collider whose destruction was requested sends and hears nothing more.
class PhysicsEventDispatcher {
public:
    std::vector<PhysicsEvent>& pending() { return pending_; }
    void DispatchAll();
    void ForgetCollider(const Collider2D& collider);
    void ForgetBody(const Rigidbody2D& body);

private:
    static bool Live(const PhysicsEvent& event);
    void DeliverSide(const PhysicsEvent& event, bool sideB);
    bool DeliverTo(GameObject& object, const PhysicsEvent& event, bool sideB, const Rigidbody2D* via);
    const Collision2D& RecordFor(const PhysicsEvent& event, bool sideB);

    std::vector<PhysicsEvent> pending_;
    // The mirrored record of the side being delivered, made again whenever a body was forgotten.
    Collision2D mirrored_;
    const PhysicsEvent* mirroredFrom_ = nullptr;
    unsigned mirroredAt_ = 0;
    unsigned forgottenBodies_ = 0;
};

} // namespace engine
