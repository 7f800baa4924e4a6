#pragma once

#include "engine/physics/PhysicsEvent.h"

#include <cstdint>
#include <vector>

class b2Contact;
class b2World;

namespace engine {

// Turns the touching contacts after each step into enter, stay and exit events. Pairs are tracked by
// collider, not by Box2D fixture, so rebuilding a shape that still touches reports nothing new.
class ContactTracker {
public:
    void Collect(b2World& world, std::vector<PhysicsEvent>& events);
    // Drops the collider's pairs without exit events; it is going away.
    void Forget(const Collider2D& collider);

private:
    struct Pair {
        uint64_t key = 0;
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        bool trigger = false;
        // Only valid during Collect.
        b2Contact* contact = nullptr;
        bool aIsFixtureA = true;
    };

    static void Touching(PhysicsEvent::Type type, const Pair& pair, std::vector<PhysicsEvent>& events);
    static void Parted(PhysicsEvent::Type type, const Pair& pair, std::vector<PhysicsEvent>& events);
    static void Emit(const Pair& pair, bool entering, std::vector<PhysicsEvent>& events);

    struct SortKey {
        uint64_t key;
        uint32_t index;
    };

    std::vector<Pair> previous_;
    std::vector<Pair> current_;
    std::vector<Pair> sorted_;
    std::vector<SortKey> order_;
};

} // namespace engine
