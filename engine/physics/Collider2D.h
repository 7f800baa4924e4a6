#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

// What a collider describes in its own object's space, before the transform's scale.
struct ColliderShape {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    Vec2 size;
    // The circle's radius, or the box's rounded edge that grows it outwards.
    float radius = 0.0f;
};

// A shape in the physics world. It belongs to the nearest enabled Rigidbody2D on its object or a
// parent; without one it is static. It follows its transform's position, rotation and scale. A
// property change rebuilds the shape at the next step and keeps the contacts it still has.
class Collider2D : public Component {
public:
    static constexpr float kDefaultFriction = 0.4f;

    Collider2D();
    ~Collider2D() override;

    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // Resistance to sliding along another collider; a pair uses the geometric mean of both, so a
    // collider without friction slides along everything.
    float friction() const { return friction_; }
    void SetFriction(float friction);
    // Null while the collider is static or disabled.
    Rigidbody2D* attachedRigidbody() const { return body_; }
    // Unique for the process, never reused; orders events deterministically.
    uint32_t id() const { return id_; }

    virtual ColliderShape shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void MarkShapeDirty() { shapeDirty_ = true; }

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    friend class ColliderPairFilter;

    // Where the shape sits in its body's frame, with the transform's scale.
    struct Placement {
        Vec2 center;
        float angle = 0.0f;
        Vec2 scale{1.0f, 1.0f};
    };

    void DestroyFixture();
    void DetachFromBody();
    Placement ComputePlacement() const;
    void RebuildFixture(const Placement& placement);

    uint32_t id_;
    Vec2 offset_;
    bool isTrigger_ = false;
    float friction_ = kDefaultFriction;

    PhysicsWorld* world_ = nullptr;
    size_t worldIndex_ = 0;
    bool registered_ = false;
    Rigidbody2D* body_ = nullptr;
    // The static body of a collider without a Rigidbody2D.
    b2Body* ownBody_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    const Transform* attachedUnder_ = nullptr;
    bool attachDirty_ = true;
    bool shapeDirty_ = true;
    unsigned long long syncedVersion_ = 0;
    Placement placement_;
    std::vector<Collider2D*> ignored_;
};

} // namespace engine
