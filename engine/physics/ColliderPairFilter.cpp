/*
 * Keeps a set of collider pairs that must not collide and checks it before Box2D's own filter
 * rules. The set is consulted only when both colliders have a non-empty ignored_ list, so those
 * lists must be filled along with it.
 */
#include "engine/physics/ColliderPairFilter.h"

#include "engine/physics/Collider2D.h"

#include <box2d/b2_fixture.h>

namespace engine {
namespace {

// The smaller id goes into the upper half, so ids 7 and 3 give (3 << 32) | 7 in either order.
uint64_t PairKey(const Collider2D& a, const Collider2D& b) {
    uint64_t low = a.id() < b.id() ? a.id() : b.id();
    uint64_t high = a.id() < b.id() ? b.id() : a.id();
    return (low << 32) | high;
}

const Collider2D& ColliderOf(b2Fixture* fixture) {
    return *reinterpret_cast<const Collider2D*>(fixture->GetUserData().pointer);
}

} // namespace

bool ColliderPairFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const Collider2D& colliderA = ColliderOf(a);
    const Collider2D& colliderB = ColliderOf(b);
    // Most colliders ignore nobody; they never pay for the set lookup.
    if (!colliderA.ignored_.empty() && !colliderB.ignored_.empty() && IsIgnoring(colliderA, colliderB)) {
        return false;
    }
    return b2ContactFilter::ShouldCollide(a, b);
}

void ColliderPairFilter::Ignore(const Collider2D& a, const Collider2D& b) {
    pairs_.insert(PairKey(a, b));
}

// One call undoes any number of Ignore calls for the pair.
void ColliderPairFilter::Forget(const Collider2D& a, const Collider2D& b) {
    pairs_.erase(PairKey(a, b));
}

bool ColliderPairFilter::IsIgnoring(const Collider2D& a, const Collider2D& b) const {
    return pairs_.contains(PairKey(a, b));
}

} // namespace engine
