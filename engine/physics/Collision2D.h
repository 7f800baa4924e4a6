#pragma once

#include "engine/core/Math.h"

#include <array>

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
    Vec2 point;
    // Negative while the shapes overlap.
    float separation = 0.0f;
};

// A solid contact as seen by one receiver. `otherCollider` is the receiver's own collider and
// `collider` the one it touched; the bodies follow the same rule and are null for static colliders.
// Valid only during the handler call.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    // Points from `collider` towards `otherCollider`: the way the receiver is pushed. Zero, like
    // the contact points, on stay and exit.
    Vec2 normal;
    // Velocity of `collider`'s body minus that of the receiver's body, after the step.
    Vec2 relativeVelocity;
    std::array<ContactPoint2D, 2> contacts{};
    // Zero on stay and exit.
    int contactCount = 0;

    GameObject& gameObject() const;
    // The same contact as seen from the other side.
    Collision2D Mirrored() const;
};

} // namespace engine
