#pragma once

namespace engine {

class Collider2D;

class Physics {
public:
    // Mutual and for the life of both colliders; a pair that touches already parts at the next step
    // (with an exit event), and triggers stop reporting each other.
    static void IgnoreCollision(Collider2D& a, Collider2D& b);
    static bool IsIgnoringCollision(const Collider2D& a, const Collider2D& b);
};

} // namespace engine
