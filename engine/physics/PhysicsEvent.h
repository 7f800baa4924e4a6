#pragma once

#include "engine/physics/Collision2D.h"

namespace engine {

class Collider2D;

// One event of a collider pair, collected after a step and dispatched after the whole collection.
// `a` has the lower id; the pointers turn null when a collider goes away before its turn. What `b`
// sees is the mirror of `seenByA`.
struct PhysicsEvent {
    enum class Type { CollisionEnter, CollisionStay, CollisionExit, TriggerEnter, TriggerExit };
    Type type = Type::CollisionEnter;
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    Collision2D seenByA;
};

} // namespace engine
