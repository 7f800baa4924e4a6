/*
 * Lets a contact record be read from either side.
 */
#include "engine/physics/Collision2D.h"

#include "engine/physics/Collider2D.h"

#include <utility>

namespace engine {

GameObject& Collision2D::gameObject() const {
    return collider->gameObject();
}

Collision2D Collision2D::Mirrored() const {
    Collision2D mirrored = *this;
    // Sides swap, so the normal and relative velocity change sign; contact points and separations
    // hold for both sides.
    std::swap(mirrored.collider, mirrored.otherCollider);
    std::swap(mirrored.rigidbody, mirrored.otherRigidbody);
    mirrored.normal = -normal;
    mirrored.relativeVelocity = -relativeVelocity;
    return mirrored;
}

} // namespace engine
