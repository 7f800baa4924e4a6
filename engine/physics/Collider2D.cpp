/*
 * Keeps one Box2D fixture in line with a collider's properties and transform. Setters just set a
 * dirty flag; RebuildFixture later replaces the fixture, using a placement in the frame of its
 * host body. The host is the attached Rigidbody2D's body or, without one, the collider's own
 * static body. Enabling and disabling register the collider with the scene's PhysicsWorld, and
 * world_ stays set afterwards so that the destructor can still reach it.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/Box2DConversions.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_common.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

uint32_t gNextColliderId = 1;

} // namespace

Collider2D::Collider2D() : id_(gNextColliderId++) {}

Collider2D::~Collider2D() {
    // Also for a collider never enabled: an ignored pair may name it.
    if (world_ != nullptr) {
        world_->ForgetCollider(*this);
    }
}

void Collider2D::SetOffset(Vec2 offset) {
    if (offset != offset_) {
        offset_ = offset;
        shapeDirty_ = true;
    }
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger != isTrigger_) {
        isTrigger_ = trigger;
        shapeDirty_ = true;
    }
}

void Collider2D::SetFriction(float friction) {
    if (friction != friction_) {
        friction_ = friction;
        shapeDirty_ = true;
    }
}

void Collider2D::OnEnable() {
    world_ = &scene().GetOrAddSystem<PhysicsWorld>();
    world_->AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (world_ != nullptr) {
        world_->RemoveCollider(*this);
    }
}

void Collider2D::DestroyFixture() {
    if (fixture_ == nullptr) {
        return;
    }
    // Read first, because the fixture pointer is invalid once the fixture is destroyed.
    b2Body* host = fixture_->GetBody();
    host->DestroyFixture(fixture_);
    fixture_ = nullptr;
    if (body_ != nullptr && body_->body_ == host) {
        body_->ApplyMass();
    }
}

// Destroying a b2Body also destroys its fixtures but leaves fixture_ pointing at freed memory, so
// DestroyFixture has to run before this.
void Collider2D::DetachFromBody() {
    if (body_ != nullptr) {
        std::erase(body_->colliders_, this);
        body_ = nullptr;
    }
    if (ownBody_ != nullptr) {
        world_->box2d().DestroyBody(ownBody_);
        ownBody_ = nullptr;
    }
}

Collider2D::Placement Collider2D::ComputePlacement() const {
    const Transform& t = transform();
    Vec3 lossy = t.lossyScale();
    Placement placement;
    placement.scale = {std::abs(lossy.x), std::abs(lossy.y)};
    if (body_ == nullptr || &body_->gameObject() == &gameObject()) {
        placement.center = {offset_.x * placement.scale.x, offset_.y * placement.scale.y};
        return placement;
    }
    const Transform& bodyTransform = body_->transform();
    Vec2 worldCenter = t.TransformPoint(Vec3(offset_)).xy();
    // The centre relative to the body, turned back by the body's rotation. With the body at (5, 0)
    // turned by 180 degrees, a world centre of (5, 2) becomes (0, -2).
    placement.center = math::Rotate(worldCenter - bodyTransform.position().xy(), -bodyTransform.rotation());
    placement.angle = (t.rotation() - bodyTransform.rotation()) * kDegToRad;
    return placement;
}

void Collider2D::RebuildFixture(const Placement& placement) {
    DestroyFixture();
    // Stored before the early returns, so a shape that ends up without a fixture counts as handled
    // too.
    placement_ = placement;
    shapeDirty_ = false;
    b2Body* host = body_ != nullptr ? body_->body_ : ownBody_;
    if (host == nullptr) {
        return;
    }
    b2FixtureDef def;
    def.isSensor = isTrigger_;
    def.friction = friction_;
    // Box2D derives mass from density, so a trigger adds none.
    def.density = isTrigger_ ? 0.0f : 1.0f;
    // The pair filter and the contact tracker read the collider back from this pointer.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);

    ColliderShape description = shape();
    float largerScale = std::max(placement.scale.x, placement.scale.y);
    b2PolygonShape polygon;
    b2CircleShape circle;
    if (description.kind == ColliderShape::Kind::Box) {
        float halfWidth = 0.5f * description.size.x * placement.scale.x;
        float halfHeight = 0.5f * description.size.y * placement.scale.y;
        // Written as a negation so that NaN is rejected along with zero and negative sizes.
        if (!(halfWidth > 0.0f && halfHeight > 0.0f)) {
            return;
        }
        polygon.SetAsBox(halfWidth, halfHeight, box2d::ToB2(placement.center), placement.angle);
        // An edge radius of 0.1 at scale (2, 3) gives 0.3; Box2D's own polygon skin is the lower
        // limit.
        polygon.m_radius = std::max(description.radius * largerScale, b2_polygonRadius);
        def.shape = &polygon;
    } else {
        circle.m_radius = description.radius * largerScale;
        if (!(circle.m_radius > 0.0f)) {
            return;
        }
        circle.m_p = box2d::ToB2(placement.center);
        def.shape = &circle;
    }
    fixture_ = host->CreateFixture(&def);
    if (body_ != nullptr) {
        body_->ApplyMass();
    }
}

} // namespace engine
