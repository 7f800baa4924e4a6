/*
 * Compares the collider pairs that touch after a step with those that touched after the step
 * before and appends the difference as events. Collect reads Box2D's contact list into current_,
 * brings it into key order with SortCurrentByKey and walks it side by side with previous_, which
 * is still in that order from last time. A pair only in the old list gives an exit, one only in
 * the new list an enter, and a solid one in both a stay. Then the two lists swap roles.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

Vec2 ToVec2(const b2Vec2& v) {
    return {v.x, v.y};
}

Vec2 VelocityOf(const Rigidbody2D* body) {
    return body != nullptr ? body->velocity() : Vec2{};
}

Vec2 VelocityOf(const b2Fixture* fixture) {
    return ToVec2(fixture->GetBody()->GetLinearVelocity());
}

} // namespace

// Reads only the colliders, because a pair kept from last step has no contact any more. Normal,
// points and count stay zero.
void ContactTracker::Parted(PhysicsEvent::Type type, const Pair& pair, std::vector<PhysicsEvent>& events) {
    PhysicsEvent& event = events.emplace_back();
    event.type = type;
    event.a = pair.a;
    event.b = pair.b;
    Collision2D& record = event.seenByA;
    record.collider = pair.b;
    record.otherCollider = pair.a;
    record.rigidbody = pair.b->attachedRigidbody();
    record.otherRigidbody = pair.a->attachedRigidbody();
    record.relativeVelocity = VelocityOf(record.rigidbody) - VelocityOf(record.otherRigidbody);
}

void ContactTracker::Touching(PhysicsEvent::Type type, const Pair& pair, std::vector<PhysicsEvent>& events) {
    // Built in place: a crowd makes hundreds of these every step.
    PhysicsEvent& event = events.emplace_back();
    event.type = type;
    event.a = pair.a;
    event.b = pair.b;
    if (pair.trigger) {
        return;
    }
    Collision2D& record = event.seenByA;
    record.collider = pair.b;
    record.otherCollider = pair.a;
    record.rigidbody = pair.b->attachedRigidbody();
    record.otherRigidbody = pair.a->attachedRigidbody();
    const b2Fixture* fixtureA = pair.contact->GetFixtureA();
    const b2Fixture* fixtureB = pair.contact->GetFixtureB();
    Vec2 aMinusB = VelocityOf(fixtureA) - VelocityOf(fixtureB);
    // The record wants b's velocity minus a's. With a as fixture A moving at (3, 0) and b at rest,
    // aMinusB is (3, 0) and the record gets (-3, 0).
    record.relativeVelocity = pair.aIsFixtureA ? -aMinusB : aMinusB;
    // A crowd presses on every neighbour every step; only the meeting carries the points.
    if (type == PhysicsEvent::Type::CollisionStay) {
        return;
    }
    b2WorldManifold manifold;
    pair.contact->GetWorldManifold(&manifold);
    // Box2D's normal points from fixture A to fixture B; the receiver `a` is pushed away from `b`.
    Vec2 normal = ToVec2(manifold.normal);
    record.normal = pair.aIsFixtureA ? -normal : normal;
    record.contactCount = std::min(pair.contact->GetManifold()->pointCount, 2);
    for (int i = 0; i < record.contactCount; ++i) {
        record.contacts[static_cast<size_t>(i)] = {ToVec2(manifold.points[i]), manifold.separations[i]};
    }
}

void ContactTracker::Emit(const Pair& pair, bool entering, std::vector<PhysicsEvent>& events) {
    using Type = PhysicsEvent::Type;
    if (entering) {
        Touching(pair.trigger ? Type::TriggerEnter : Type::CollisionEnter, pair, events);
    } else {
        Parted(pair.trigger ? Type::TriggerExit : Type::CollisionExit, pair, events);
    }
}

void ContactTracker::Collect(b2World& world, std::vector<PhysicsEvent>& events) {
    current_.clear();
    for (b2Contact* contact = world.GetContactList(); contact != nullptr; contact = contact->GetNext()) {
        if (!contact->IsTouching() || !contact->IsEnabled()) {
            continue;
        }
        Pair pair;
        pair.a = ColliderOf(contact->GetFixtureA());
        pair.b = ColliderOf(contact->GetFixtureB());
        // Box2D may hold the same two colliders in either order. Putting the lower id first gives
        // the pair one key whatever the order; aIsFixtureA remembers the swap for the signs in
        // Touching.
        if (pair.a->id() > pair.b->id()) {
            std::swap(pair.a, pair.b);
            pair.aIsFixtureA = false;
        }
        // Ids 3 and 7 give 3 * 2^32 + 7, so sorting by key sorts by the id of a, then by that of
        // b.
        pair.key = (static_cast<uint64_t>(pair.a->id()) << 32) | pair.b->id();
        pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        pair.contact = contact;
        current_.push_back(pair);
    }
    SortCurrentByKey();

    // In small numbers, old keys 2 and 5 against new keys 5 and 9 give an exit for 2, a stay for 5
    // and an enter for 9.
    size_t p = 0;
    size_t c = 0;
    while (p < previous_.size() || c < current_.size()) {
        if (c == current_.size() || (p < previous_.size() && previous_[p].key < current_[c].key)) {
            Emit(previous_[p++], false, events);
        } else if (p == previous_.size() || current_[c].key < previous_[p].key) {
            Emit(current_[c++], true, events);
        } else if (previous_[p].trigger != current_[c].trigger) {
            // A solid pair that became a trigger, or the reverse, ends as the old kind and starts
            // as the new one.
            Emit(previous_[p++], false, events);
            Emit(current_[c++], true, events);
        } else {
            if (!current_[c].trigger) {
                Touching(PhysicsEvent::Type::CollisionStay, current_[c], events);
            }
            ++p;
            ++c;
        }
    }
    // Box2D may free a contact before the next Collect, so no pointer to it is kept.
    for (Pair& pair : current_) {
        pair.contact = nullptr;
    }
    std::swap(previous_, current_);
}

size_t ContactTracker::Slot(uint64_t key) const {
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (slots_.size() - 1);
}

void ContactTracker::IndexPrevious() {
    // At least twice as many slots as pairs, as a power of two: 20 pairs get 64. The mask in Slot
    // needs the power of two, and the free slots are what ends the probing loops.
    size_t capacity = 16;
    while (capacity < previous_.size() * 2) {
        capacity *= 2;
    }
    slots_.assign(capacity, KeySlot{});
    for (uint32_t i = 0; i < previous_.size(); ++i) {
        size_t s = Slot(previous_[i].key);
        while (slots_[s].position != kNone) {
            s = (s + 1) & (slots_.size() - 1);
        }
        slots_[s] = {previous_[i].key, i};
    }
}

uint32_t ContactTracker::PreviousPosition(uint64_t key) const {
    for (size_t s = Slot(key);; s = (s + 1) & (slots_.size() - 1)) {
        if (slots_[s].position == kNone || slots_[s].key == key) {
            return slots_[s].position;
        }
    }
}

// With last step's keys 10, 20, 30 and this step's 30, 15, 10, placed_ becomes 2, kNone, 0 and
// arrivals_ holds 1; merging them gives 10, 15, 30. This relies on previous_ being in key order.
void ContactTracker::SortCurrentByKey() {
    IndexPrevious();
    placed_.assign(previous_.size(), kNone);
    arrivals_.clear();
    for (uint32_t i = 0; i < current_.size(); ++i) {
        const uint32_t position = PreviousPosition(current_[i].key);
        if (position != kNone && placed_[position] == kNone) {
            placed_[position] = i;
        } else {
            arrivals_.push_back(i);
        }
    }
    auto keyOf = [&](uint32_t index) { return current_[index].key; };
    std::sort(arrivals_.begin(), arrivals_.end(),
              [&](uint32_t l, uint32_t r) { return keyOf(l) < keyOf(r); });
    sorted_.clear();
    size_t next = 0;
    for (const uint32_t index : placed_) {
        if (index == kNone) {
            continue;
        }
        while (next < arrivals_.size() && keyOf(arrivals_[next]) < keyOf(index)) {
            sorted_.push_back(current_[arrivals_[next++]]);
        }
        sorted_.push_back(current_[index]);
    }
    for (; next < arrivals_.size(); ++next) {
        sorted_.push_back(current_[arrivals_[next]]);
    }
    std::swap(current_, sorted_);
}

// Erasing keeps the other pairs in order, which the next sort and merge need. A pair left behind
// would make Collect follow a dangling pointer once the collider is gone.
void ContactTracker::Forget(const Collider2D& collider) {
    std::erase_if(previous_, [&](const Pair& pair) { return pair.a == &collider || pair.b == &collider; });
}

} // namespace engine
