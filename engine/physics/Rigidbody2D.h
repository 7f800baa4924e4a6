#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// A simulated body. The colliders on its object, and on children that have no closer body, are its
// shapes. Its transform follows the simulation after every step; moving the transform by hand
// teleports the body.
class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType() const { return type_; }
    // Switching to static stops the body at once; it then neither moves nor is pushed.
    void SetBodyType(RigidbodyType2D type);
    float mass() const { return mass_; }
    // Any positive mass up to the largest float; the largest stays in place against everything
    // lighter but still collides.
    void SetMass(float mass);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // Between fixed steps the transform shows the pose blended between the last two steps.
    bool interpolation() const { return interpolation_; }
    void SetInterpolation(bool on) { interpolation_ = on; }
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool frozen);
    // Continuous collision keeps a fast body from passing through thin static shapes. A body that
    // never moves as far as its own size in a step can go without it, which spares a crowd pressing
    // on walls most of the step's impact solving. A physics library without the switch keeps it on.
    bool continuousCollision() const { return continuousCollision_; }
    void SetContinuousCollision(bool on);

    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    // The simulated pose, which the transform may show blended.
    Vec2 position() const;
    float rotation() const;

    // Acts during the next step only: the velocity changes by force / mass x the step length.
    void AddForce(Vec2 force);
    // Moves the body to the target during the next step as a kinematic body would, but walls still
    // block it and other bodies still push it; afterwards its velocity is what it was before.
    void MovePosition(Vec2 target);

    const std::vector<Collider2D*>& attachedColliders() const { return colliders_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Collider2D;

    void ApplyMass();
    void ApplyContinuousCollision();

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    size_t worldIndex_ = 0;
    std::vector<Collider2D*> colliders_;

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float mass_ = 1.0f;
    float gravityScale_ = 1.0f;
    bool interpolation_ = false;
    bool freezeRotation_ = false;
    bool continuousCollision_ = true;
    Vec2 velocity_;

    bool hasMoveTarget_ = false;
    Vec2 moveTarget_;
    Vec2 pendingVelocityChange_;
    Vec2 velocityBeforeMove_;

    // The poses of the last two steps (radians), for interpolation.
    Vec2 previousPosition_;
    Vec2 currentPosition_;
    float previousAngle_ = 0.0f;
    float currentAngle_ = 0.0f;
    // What the transform showed after the physics last wrote it; anything else is a teleport.
    Vec2 shownPosition_;
    float shownRotation_ = 0.0f;
    unsigned long long shownVersion_ = 0;
};

} // namespace engine
