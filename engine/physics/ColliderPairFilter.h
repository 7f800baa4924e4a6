#pragma once

#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <unordered_set>

namespace engine {

class Collider2D;

// Box2D's contact filter extended by the pairs that Physics::IgnoreCollision named. Internal to the
// physics layer.
class ColliderPairFilter : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    void Ignore(const Collider2D& a, const Collider2D& b);
    void Forget(const Collider2D& a, const Collider2D& b);
    bool IsIgnoring(const Collider2D& a, const Collider2D& b) const;

private:
    std::unordered_set<uint64_t> pairs_;
};

} // namespace engine
