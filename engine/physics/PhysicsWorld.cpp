/*
 * Runs the Box2D simulation for the scene's bodies and colliders and carries poses between it and
 * the transforms. FixedStep takes over transforms moved by hand, brings attachments and fixtures
 * up to date, sets velocities, steps the world, collects contact events, writes the new poses back
 * and at last calls the handlers. Between steps, PreUpdate shows interpolated bodies at a pose
 * between the last two. The shown pose and transform version stored on each body tell the world's
 * own writes from those of game code. Adding a body or collider only marks what has to be
 * attached; the fixtures follow at the next step.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Time.h"
#include "engine/physics/Box2DConversions.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderPairFilter.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsEventDispatcher.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// A child's pose relative to its body drifts by rounding as the body turns; only real changes rebuild.
constexpr float kPlacementTolerance = 1e-4f;

using box2d::FromB2;
using box2d::ToB2;

// Removes in constant time; the caller fixes the index of the element moved into the gap.
template <class T> void SwapRemove(std::vector<T*>& list, T& item, size_t index) {
    if (index >= list.size() || list[index] != &item) {
        return;
    }
    // Taking A out of A, B, C leaves C, B, so C's stored index has to become 0.
    list[index] = list.back();
    list.pop_back();
}

bool Near(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) <= kPlacementTolerance && std::abs(a.y - b.y) <= kPlacementTolerance;
}

} // namespace

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))), filter_(std::make_unique<ColliderPairFilter>()),
      tracker_(std::make_unique<ContactTracker>()), dispatcher_(std::make_unique<PhysicsEventDispatcher>()) {
    world_->SetContactFilter(filter_.get());
    world_->SetAllowSleeping(false);
}

PhysicsWorld::~PhysicsWorld() {
    // The scene destroys its objects before its systems; this only guards against a world torn down
    // under live components.
    for (Rigidbody2D* body : bodies_) {
        body->body_ = nullptr;
        body->world_ = nullptr;
        body->colliders_.clear();
    }
    for (Collider2D* collider : colliders_) {
        collider->fixture_ = nullptr;
        collider->ownBody_ = nullptr;
        collider->body_ = nullptr;
        collider->world_ = nullptr;
        collider->registered_ = false;
    }
}

size_t PhysicsWorld::touchingContactCount() const {
    size_t touching = 0;
    for (const b2Contact* contact = world_->GetContactList(); contact != nullptr;
         contact = contact->GetNext()) {
        touching += contact->IsTouching() ? 1 : 0;
    }
    return touching;
}

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
    Transform& t = rb.transform();
    Vec2 position = t.position().xy();
    float degrees = t.rotation();
    b2BodyDef def;
    def.type = ToB2(rb.type_);
    def.position = ToB2(position);
    def.angle = degrees * kDegToRad;
    def.fixedRotation = rb.freezeRotation_;
    def.gravityScale = rb.gravityScale_;
    def.linearVelocity = rb.type_ == RigidbodyType2D::Static ? b2Vec2(0.0f, 0.0f) : ToB2(rb.velocity_);
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = world_->CreateBody(&def);
    rb.ApplyMass();
    rb.ApplyContinuousCollision();
    // Both ends of the blend and the shown pose start at the transform, so a new body does not
    // slide in from the origin and the first SyncBody finds nothing moved. Body angles are kept in
    // radians, shownRotation_ in degrees as the transform gives it.
    rb.previousPosition_ = rb.currentPosition_ = rb.shownPosition_ = position;
    rb.previousAngle_ = rb.currentAngle_ = def.angle;
    rb.shownRotation_ = degrees;
    rb.shownVersion_ = t.version();
    rb.worldIndex_ = bodies_.size();
    bodies_.push_back(&rb);
    // Colliders below that belonged to a farther body or were static may now belong to this one.
    for (Collider2D* collider : rb.gameObject().GetComponentsInChildren<Collider2D>(true)) {
        collider->attachDirty_ = true;
    }
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rb) {
    if (rb.body_ == nullptr) {
        return;
    }
    // Saved while the Box2D body still exists; AddBody starts the next one with it.
    rb.velocity_ = FromB2(rb.body_->GetLinearVelocity());
    for (Collider2D* collider : rb.colliders_) {
        // Box2D destroys the fixtures with the body; the colliders find a new home at the next step.
        collider->fixture_ = nullptr;
        collider->body_ = nullptr;
        collider->attachDirty_ = true;
        collider->shapeDirty_ = true;
    }
    rb.colliders_.clear();
    world_->DestroyBody(rb.body_);
    rb.body_ = nullptr;
    SwapRemove(bodies_, rb, rb.worldIndex_);
    // The last body has moved into the gap and takes over its index. If rb was the last, the index
    // equals the new size and nothing is left to correct.
    if (rb.worldIndex_ < bodies_.size()) {
        bodies_[rb.worldIndex_]->worldIndex_ = rb.worldIndex_;
    }
    dispatcher_->ForgetBody(rb);
}

void PhysicsWorld::AddCollider(Collider2D& collider) {
    if (collider.registered_) {
        return;
    }
    collider.registered_ = true;
    collider.attachDirty_ = true;
    collider.shapeDirty_ = true;
    collider.worldIndex_ = colliders_.size();
    colliders_.push_back(&collider);
}

// The tracker keeps the collider's pairs, so one that was touching and lives on gets its exit
// events at the next Collect. ForgetCollider is for a collider that goes away for good and drops
// them.
void PhysicsWorld::RemoveCollider(Collider2D& collider) {
    if (!collider.registered_) {
        return;
    }
    collider.DestroyFixture();
    collider.DetachFromBody();
    collider.registered_ = false;
    SwapRemove(colliders_, collider, collider.worldIndex_);
    if (collider.worldIndex_ < colliders_.size()) {
        colliders_[collider.worldIndex_]->worldIndex_ = collider.worldIndex_;
    }
}

void PhysicsWorld::ForgetCollider(Collider2D& collider) {
    RemoveCollider(collider);
    tracker_->Forget(collider);
    dispatcher_->ForgetCollider(collider);
    for (Collider2D* partner : collider.ignored_) {
        // Changes only the partner's list, so the loop over collider.ignored_ stays valid;
        // IgnoreCollision refuses a collider paired with itself.
        std::erase(partner->ignored_, &collider);
        filter_->Forget(collider, *partner);
    }
    collider.ignored_.clear();
}

void PhysicsWorld::IgnoreCollision(Collider2D& a, Collider2D& b) {
    if (&a == &b || filter_->IsIgnoring(a, b)) {
        return;
    }
    filter_->Ignore(a, b);
    a.ignored_.push_back(&b);
    b.ignored_.push_back(&a);
    // The pair must be struck from this world when either collider goes, even one never enabled.
    a.world_ = this;
    b.world_ = this;
    for (Collider2D* collider : {&a, &b}) {
        if (collider->fixture_ != nullptr) {
            // Box2D asks the filter when a contact is created, so contacts that exist already must
            // be flagged to be asked about again at the next step.
            collider->fixture_->Refilter();
        }
    }
}

bool PhysicsWorld::IsIgnoringCollision(const Collider2D& a, const Collider2D& b) const {
    return filter_->IsIgnoring(a, b);
}

void PhysicsWorld::SyncBody(Rigidbody2D& rb) {
    Transform& t = rb.transform();
    unsigned long long version = t.version();
    if (version == rb.shownVersion_) {
        return;
    }
    rb.shownVersion_ = version;
    Vec2 position = t.position().xy();
    float degrees = t.rotation();
    // Compared with the pose last shown, not with the body's: between steps the transform may hold
    // a blended pose that the body is not at. A version change that leaves the pose alone, such as
    // a new scale, ends here too.
    if (position == rb.shownPosition_ && degrees == rb.shownRotation_) {
        return;
    }
    // Game code moved the transform by hand: the body jumps there and the blend starts afresh.
    float angle = degrees * kDegToRad;
    rb.body_->SetTransform(ToB2(position), angle);
    rb.previousPosition_ = rb.currentPosition_ = rb.shownPosition_ = position;
    rb.previousAngle_ = rb.currentAngle_ = angle;
    rb.shownRotation_ = degrees;
}

void PhysicsWorld::Attach(Collider2D& collider) {
    Rigidbody2D* nearest = nullptr;
    for (Transform* t = &collider.transform(); t != nullptr && nearest == nullptr; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            auto* rb = dynamic_cast<Rigidbody2D*>(component.get());
            if (rb != nullptr && rb->body_ != nullptr && !rb->destroyRequested()) {
                nearest = rb;
                break;
            }
        }
    }
    // A static collider has a null body_, just like one that has no home yet, so comparing with
    // nearest alone would leave a new static collider without a body.
    bool unhoused = nearest == nullptr && collider.ownBody_ == nullptr;
    if (nearest != collider.body_ || unhoused) {
        collider.DestroyFixture();
        collider.DetachFromBody();
        if (nearest != nullptr) {
            collider.body_ = nearest;
            nearest->colliders_.push_back(&collider);
        } else {
            Transform& t = collider.transform();
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = ToB2(t.position().xy());
            def.angle = t.rotation() * kDegToRad;
            collider.ownBody_ = world_->CreateBody(&def);
        }
        collider.shapeDirty_ = true;
    }
    collider.attachedUnder_ = collider.transform().parent();
    collider.attachDirty_ = false;
}

void PhysicsWorld::SyncCollider(Collider2D& collider) {
    Transform& t = collider.transform();
    if (collider.attachDirty_ || t.parent() != collider.attachedUnder_) {
        Attach(collider);
    }
    unsigned long long version = t.version();
    if (!collider.shapeDirty_ && version == collider.syncedVersion_) {
        return;
    }
    collider.syncedVersion_ = version;
    if (collider.ownBody_ != nullptr) {
        b2Vec2 position = ToB2(t.position().xy());
        float angle = t.rotation() * kDegToRad;
        const b2Transform& current = collider.ownBody_->GetTransform();
        if (position != current.p || angle != collider.ownBody_->GetAngle()) {
            collider.ownBody_->SetTransform(position, angle);
        }
    }
    Collider2D::Placement placement = collider.ComputePlacement();
    const Collider2D::Placement& built = collider.placement_;
    // A collider on a child gets a new version when its body moves, yet its place in the body's
    // frame stays the same, and then the fixture is kept. A center off by 0.00005 is ignored, one
    // off by 0.001 rebuilds.
    bool moved = !Near(placement.center, built.center) ||
                 std::abs(placement.angle - built.angle) > kPlacementTolerance ||
                 placement.scale != built.scale;
    if (collider.shapeDirty_ || moved) {
        collider.RebuildFixture(placement);
    }
}

void PhysicsWorld::BeginMotion() {
    const float step = Time::kFixedDeltaTime;
    for (Rigidbody2D* rb : bodies_) {
        if (rb->type_ == RigidbodyType2D::Static) {
            rb->hasMoveTarget_ = false;
            rb->pendingVelocityChange_ = {};
            continue;
        }
        b2Body& body = *rb->body_;
        if (rb->pendingVelocityChange_ != Vec2{}) {
            body.SetLinearVelocity(body.GetLinearVelocity() + ToB2(rb->pendingVelocityChange_));
            rb->pendingVelocityChange_ = {};
        }
        if (rb->hasMoveTarget_) {
            // Saved after the pending change went in, so FinishMotion gives back a velocity that
            // includes it.
            rb->velocityBeforeMove_ = FromB2(body.GetLinearVelocity());
            // The speed that covers the way in one step: from x = 1 to x = 1.5 with a step of,
            // say, 0.02 s it is 25 units per second. Contacts can still stop the body short.
            body.SetLinearVelocity(ToB2((rb->moveTarget_ - FromB2(body.GetPosition())) / step));
        }
    }
}

void PhysicsWorld::FinishMotion() {
    for (Rigidbody2D* rb : bodies_) {
        if (rb->type_ == RigidbodyType2D::Static) {
            continue;
        }
        b2Body& body = *rb->body_;
        if (rb->hasMoveTarget_) {
            // The speed used to reach the target must not carry on after the step; the target
            // counts for this step only.
            body.SetLinearVelocity(ToB2(rb->velocityBeforeMove_));
            rb->hasMoveTarget_ = false;
        }
        rb->previousPosition_ = rb->currentPosition_;
        rb->previousAngle_ = rb->currentAngle_;
        rb->currentPosition_ = FromB2(body.GetPosition());
        rb->currentAngle_ = body.GetAngle();
        ShowPose(*rb, rb->currentPosition_, rb->currentAngle_);
    }
}

void PhysicsWorld::ShowPose(Rigidbody2D& rb, Vec2 position, float angle) {
    float degrees = angle * kRadToDeg;
    if (position == rb.shownPosition_ && degrees == rb.shownRotation_) {
        return;
    }
    Transform& t = rb.transform();
    unsigned long long before = t.version();
    // The simulation knows no z, so the transform's own is kept. Without a parent the local z is
    // the world z.
    float z = t.parent() == nullptr ? t.localPosition().z : t.position().z;
    t.SetPosition(Vec3(position, z));
    if (degrees != rb.shownRotation_) {
        t.SetRotation(degrees);
    }
    // Read back what the transform holds, so that rounding under a parent is not taken for a teleport.
    rb.shownPosition_ = t.position().xy();
    rb.shownRotation_ = t.rotation();
    rb.shownVersion_ = t.version();
    for (Collider2D* collider : rb.colliders_) {
        // A collider on the body's own object moves rigidly with it, so if it was in sync before
        // the write it still is. One with an older version has a change of its own waiting and is
        // left for SyncCollider.
        if (&collider->gameObject() == &rb.gameObject() && collider->syncedVersion_ == before) {
            collider->syncedVersion_ = rb.shownVersion_;
        }
    }
}

void PhysicsWorld::FixedStep() {
    for (Rigidbody2D* rb : bodies_) {
        SyncBody(*rb);
    }
    for (Collider2D* collider : colliders_) {
        SyncCollider(*collider);
    }
    BeginMotion();
    world_->Step(Time::kFixedDeltaTime, kVelocityIterations, kPositionIterations);
    // Done before FinishMotion, so that the relative velocities of touching pairs still include
    // the speed of a move towards a target.
    tracker_->Collect(*world_, dispatcher_->pending());
    FinishMotion();
    // Comes last, because handlers should see finished poses and may add or remove bodies and
    // colliders, which would upset the loops over bodies_ and colliders_.
    dispatcher_->DispatchAll();
}

void PhysicsWorld::PreUpdate() {
    // With a step of 0.02, a frame at 1.03 after a fixed step at 1.02 gives 0.5, halfway between
    // the last two poses. What is shown is therefore up to one step behind the simulation.
    float blend = static_cast<float>((Time::frameTime() - Time::fixedTime()) / Time::kFixedDeltaTime);
    blend = math::Clamp01(blend);
    for (Rigidbody2D* rb : bodies_) {
        if (!rb->interpolation_ || rb->type_ == RigidbodyType2D::Static) {
            continue;
        }
        // Takes over a move by game code first; ShowPose would otherwise write over it.
        SyncBody(*rb);
        ShowPose(*rb, Vec2::Lerp(rb->previousPosition_, rb->currentPosition_, blend),
                 math::Lerp(rb->previousAngle_, rb->currentAngle_, blend));
    }
}

std::vector<PhysicsDebugShape> PhysicsWorld::CollectDebugShapes() const {
    std::vector<PhysicsDebugShape> shapes;
    for (const Collider2D* collider : colliders_) {
        const b2Fixture* fixture = collider->fixture_;
        if (fixture == nullptr) {
            continue;
        }
        Color color =
            collider->isTrigger_ ? PhysicsDebugShape::kTriggerColor : PhysicsDebugShape::kSolidColor;
        // Uses the body's pose, not the transform's, so the outline of an interpolated body shows
        // where the simulation has it.
        const b2Transform& xf = fixture->GetBody()->GetTransform();
        if (fixture->GetType() == b2Shape::e_circle) {
            auto* circle = static_cast<const b2CircleShape*>(fixture->GetShape());
            shapes.push_back({PhysicsDebugShape::Kind::Circle,
                              FromB2(b2Mul(xf, circle->m_p)),
                              {},
                              circle->m_radius,
                              color});
            continue;
        }
        auto* polygon = static_cast<const b2PolygonShape*>(fixture->GetShape());
        for (int i = 0; i < polygon->m_count; ++i) {
            b2Vec2 from = b2Mul(xf, polygon->m_vertices[i]);
            // The modulo closes the outline: with four vertices the last edge runs from 3 to 0.
            b2Vec2 to = b2Mul(xf, polygon->m_vertices[(i + 1) % polygon->m_count]);
            shapes.push_back({PhysicsDebugShape::Kind::Segment, FromB2(from), FromB2(to), 0.0f, color});
        }
    }
    return shapes;
}

} // namespace engine
