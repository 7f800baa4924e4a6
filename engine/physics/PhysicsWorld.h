#pragma once

#include "engine/core/Math.h"
#include "engine/physics/PhysicsDebugShape.h"
#include "engine/scene/Scene.h"

#include <memory>
#include <vector>

class b2World;

namespace engine {

class Collider2D;
class ColliderPairFilter;
class ContactTracker;
class PhysicsEventDispatcher;
class Rigidbody2D;

// The scene's Box2D world, without gravity, stepped once per fixed step. Contacts are only recorded
// during the step; the events go out after it. Bodies never sleep, so a trigger enabled or grown over
// a body at rest still reports it.
class PhysicsWorld : public SceneSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void FixedStep() override;
    // Shows interpolated bodies blended between their last two steps.
    void PreUpdate() override;

    // World-space outlines of every collider that has a shape.
    std::vector<PhysicsDebugShape> CollectDebugShapes() const;

    void IgnoreCollision(Collider2D& a, Collider2D& b);
    bool IsIgnoringCollision(const Collider2D& a, const Collider2D& b) const;

    size_t bodyCount() const { return bodies_.size(); }
    size_t colliderCount() const { return colliders_.size(); }
    // Pairs of shapes that touch after the last step, sensors included.
    size_t touchingContactCount() const;

private:
    friend class Rigidbody2D;
    friend class Collider2D;

    b2World& box2d() { return *world_; }
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void ForgetCollider(Collider2D& collider);

    void SyncBody(Rigidbody2D& body);
    void SyncCollider(Collider2D& collider);
    void Attach(Collider2D& collider);
    void BeginMotion();
    void FinishMotion();
    void ShowPose(Rigidbody2D& body, Vec2 position, float angle);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<ColliderPairFilter> filter_;
    std::unique_ptr<ContactTracker> tracker_;
    std::unique_ptr<PhysicsEventDispatcher> dispatcher_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
};

} // namespace engine
