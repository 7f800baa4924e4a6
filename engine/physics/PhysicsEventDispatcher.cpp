#include "engine/physics/PhysicsEventDispatcher.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace engine {

bool PhysicsEventDispatcher::Live(const PhysicsEvent& event) {
    return event.a != nullptr && event.b != nullptr && !event.a->destroyRequested() &&
           !event.b->destroyRequested();
}

const Collision2D& PhysicsEventDispatcher::RecordFor(const PhysicsEvent& event, bool sideB) {
    if (!sideB) {
        return event.seenByA;
    }
    // The address alone does not prove the copy current: a handler may have removed a body since,
    // and ForgetBody clears it only in seenByA, so its counter forces a new copy.
    if (mirroredFrom_ != &event || mirroredAt_ != forgottenBodies_) {
        mirrored_ = event.seenByA.Mirrored();
        mirroredFrom_ = &event;
        mirroredAt_ = forgottenBodies_;
    }
    return mirrored_;
}

void PhysicsEventDispatcher::DispatchAll() {
    // Handlers cannot add events, so the list keeps its place in memory while it is walked.
    for (const PhysicsEvent& event : pending_) {
        DeliverSide(event, false);
        DeliverSide(event, true);
    }
    pending_.clear();
    // The vector keeps its storage after clear, so the next step's events can sit at the same
    // addresses and would otherwise match this cached record.
    mirroredFrom_ = nullptr;
}

void PhysicsEventDispatcher::DeliverSide(const PhysicsEvent& event, bool sideB) {
    if (!Live(event)) {
        return;
    }
    Collider2D& self = sideB ? *event.b : *event.a;
    GameObject& own = self.gameObject();
    // False means the event died on the way; `self` may be gone and must not be read again.
    if (!DeliverTo(own, event, sideB, nullptr)) {
        return;
    }
    Rigidbody2D* body = self.attachedRigidbody();
    if (body != nullptr && &body->gameObject() != &own) {
        DeliverTo(body->gameObject(), event, sideB, body);
    }
}

bool PhysicsEventDispatcher::DeliverTo(GameObject& object, const PhysicsEvent& event, bool sideB,
                                       const Rigidbody2D* via) {
    // A live collider keeps its object and the ancestor carrying its body alive; a handler that
    // takes the body away ends the delivery to that body's object.
    auto stillDeliverable = [&] {
        if (!Live(event)) {
            return false;
        }
        const Collider2D& self = sideB ? *event.b : *event.a;
        return via == nullptr || self.attachedRigidbody() == via;
    };
    const bool trigger =
        event.type == PhysicsEvent::Type::TriggerEnter || event.type == PhysicsEvent::Type::TriggerExit;
    const uint32_t hook = trigger ? Component::kTrigger : Component::kCollision;
    // Nothing has run since the caller found the event deliverable, so only a handler can end it.
    if (!object.activeInHierarchy()) {
        return true;
    }
    // By index: a handler may add or remove components, and the list with them.
    const std::vector<Component*>& handlers = object.physicsHandlers();
    for (size_t i = 0; i < handlers.size(); ++i) {
        Component* component = handlers[i];
        if ((component->hooks() & hook) == 0 || component->destroyRequested()) {
            continue;
        }
        Collider2D& other = sideB ? *event.a : *event.b;
        switch (event.type) {
        case PhysicsEvent::Type::CollisionEnter:
            component->OnCollisionEnter(RecordFor(event, sideB));
            break;
        case PhysicsEvent::Type::CollisionStay:
            component->OnCollisionStay(RecordFor(event, sideB));
            break;
        case PhysicsEvent::Type::CollisionExit:
            component->OnCollisionExit(RecordFor(event, sideB));
            break;
        case PhysicsEvent::Type::TriggerEnter:
            component->OnTriggerEnter(other);
            break;
        case PhysicsEvent::Type::TriggerExit:
            component->OnTriggerExit(other);
            break;
        }
        // The handler may have destroyed the object, so the list is not looked at again before this.
        if (!stillDeliverable()) {
            return false;
        }
    }
    return true;
}

void PhysicsEventDispatcher::ForgetCollider(const Collider2D& collider) {
    for (PhysicsEvent& event : pending_) {
        if (event.a == &collider || event.b == &collider) {
            // Either null ends the event for both sides; erasing it would shift the list under
            // DispatchAll.
            event.a = nullptr;
            event.b = nullptr;
        }
    }
}

void PhysicsEventDispatcher::ForgetBody(const Rigidbody2D& body) {
    ++forgottenBodies_;
    for (PhysicsEvent& event : pending_) {
        Collision2D& record = event.seenByA;
        if (record.rigidbody == &body) {
            record.rigidbody = nullptr;
        }
        if (record.otherRigidbody == &body) {
            record.otherRigidbody = nullptr;
        }
    }
}

} // namespace engine
