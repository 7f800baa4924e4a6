/*
 * Keeps a body's settings in its own fields and passes them on to the Box2D body whenever one
 * exists, so the setters also work while there is none. ApplyMass runs after changes that make
 * Box2D recompute mass from the shapes, and puts the configured mass back. Forces and move targets
 * do not reach Box2D here: they wait in fields as input for the next step.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Box2DConversions.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <box2d/b2_body.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Box2D's solver multiplies masses; two bodies heavier than this meeting could overflow a float.
// Beyond it a body is immovable for all practical purposes.
constexpr float kLargestSolverMass = 1e30f;
// Keeps the division by mass_ in AddForce away from zero.
constexpr float kSmallestMass = 1e-4f;

using box2d::FromB2;
using box2d::ToB2;

} // namespace

void Rigidbody2D::OnEnable() {
    world_ = &scene().GetOrAddSystem<PhysicsWorld>();
    world_->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    // Null until the first OnEnable, so a body that was never enabled has nothing to take out of a
    // world.
    if (world_ != nullptr) {
        world_->RemoveBody(*this);
    }
}

void Rigidbody2D::ApplyMass() {
    if (body_ == nullptr || type_ != RigidbodyType2D::Dynamic) {
        return;
    }
    // The shapes give the inertia's distribution; the mass is ours, about the body's origin.
    body_->ResetMassData();
    b2MassData fromShapes;
    body_->GetMassData(&fromShapes);
    b2MassData data;
    // Only the solver's copy is capped; mass_ keeps the full value, which mass() returns and
    // AddForce divides by.
    data.mass = std::min(mass_, kLargestSolverMass);
    data.center = b2Vec2(0.0f, 0.0f);
    // Inertia grows in step with mass: shapes of mass 2 and inertia 3 under a mass_ of 4 give 3 *
    // (4 / 2) = 6. A body without shapes reports inertia 0 and takes half its mass instead, which
    // also avoids dividing by a shape mass of zero.
    data.I = fromShapes.I > 0.0f ? fromShapes.I * (data.mass / fromShapes.mass) : data.mass * 0.5f;
    body_->SetMassData(&data);
}

void Rigidbody2D::SetContinuousCollision(bool on) {
    continuousCollision_ = on;
    ApplyContinuousCollision();
}

void Rigidbody2D::ApplyContinuousCollision() {
#ifdef B2_BODY_SET_CONTINUOUS
    if (body_ != nullptr) {
        body_->SetContinuous(continuousCollision_);
    }
#endif
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == type_) {
        return;
    }
    // Must be stored before ApplyMass below, which returns early unless type_ is Dynamic.
    type_ = type;
    hasMoveTarget_ = false;
    pendingVelocityChange_ = {};
    if (type == RigidbodyType2D::Static) {
        velocity_ = {};
    }
    if (body_ == nullptr) {
        return;
    }
    body_->SetType(box2d::ToB2(type));
    // SetType makes Box2D recompute the mass from the shapes, so ours has to be set again.
    ApplyMass();
    // With both poses equal, blending shows the current pose instead of finishing a motion begun
    // under the old type.
    previousPosition_ = currentPosition_;
    previousAngle_ = currentAngle_;
}

void Rigidbody2D::SetMass(float mass) {
    // Written as a negation so that NaN, which fails every comparison, is caught along with zero
    // and negative masses.
    if (!(mass >= kSmallestMass)) {
        Log::Warning("Rigidbody2D: mass raised to the smallest allowed");
        mass = kSmallestMass;
    }
    mass_ = mass;
    ApplyMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_ != nullptr) {
        body_->SetGravityScale(scale);
    }
}

void Rigidbody2D::SetFreezeRotation(bool frozen) {
    freezeRotation_ = frozen;
    if (body_ != nullptr) {
        body_->SetFixedRotation(frozen);
        // Changing the fixed rotation also resets Box2D's mass data.
        ApplyMass();
    }
}

Vec2 Rigidbody2D::velocity() const {
    return body_ != nullptr ? FromB2(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    if (type_ == RigidbodyType2D::Static) {
        return;
    }
    velocity_ = velocity;
    if (body_ != nullptr) {
        body_->SetLinearVelocity(ToB2(velocity));
    }
}

Vec2 Rigidbody2D::position() const {
    return body_ != nullptr ? FromB2(body_->GetPosition()) : transform().position().xy();
}

float Rigidbody2D::rotation() const {
    return body_ != nullptr ? body_->GetAngle() * kRadToDeg : transform().rotation();
}

void Rigidbody2D::AddForce(Vec2 force) {
    if (type_ != RigidbodyType2D::Dynamic) {
        return;
    }
    Vec2 change = force * (Time::kFixedDeltaTime / mass_);
    if (!std::isfinite(change.x) || !std::isfinite(change.y)) {
        // An overflowed force would carry the body to infinity and break the world.
        Log::Warning("Rigidbody2D: force without a finite result ignored");
        return;
    }
    // Forces add up until the step: 10 and then 20 on a mass of 2 make a change of 15 times the
    // step length.
    pendingVelocityChange_ += change;
}

void Rigidbody2D::MovePosition(Vec2 target) {
    if (type_ == RigidbodyType2D::Static) {
        return;
    }
    // A later call before the step overwrites the target, so the last one counts.
    hasMoveTarget_ = true;
    moveTarget_ = target;
}

} // namespace engine
