/*
 * Static entry to the scene's PhysicsWorld: ignoring a pair creates that world when needed and
 * skips colliders of different scenes, while asking creates nothing and answers false without a
 * world.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace engine {

void Physics::IgnoreCollision(Collider2D& a, Collider2D& b) {
    if (&a.scene() != &b.scene()) {
        return;
    }
    a.scene().GetOrAddSystem<PhysicsWorld>().IgnoreCollision(a, b);
}

bool Physics::IsIgnoringCollision(const Collider2D& a, const Collider2D& b) {
    const PhysicsWorld* world = a.scene().GetSystem<PhysicsWorld>();
    return world != nullptr && world->IsIgnoringCollision(a, b);
}

} // namespace engine
