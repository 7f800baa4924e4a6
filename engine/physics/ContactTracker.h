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

    static constexpr uint32_t kNone = UINT32_MAX;
    struct KeySlot {
        uint64_t key = 0;
        uint32_t position = kNone;
    };

    // Puts this step's pairs in key order. Most pairs touched last step too: they take last
    // step's places, found by key, and only the others are sorted. Sorting a crowd's pairs afresh
    // every step cost more than all the rest of the collection.
    void SortCurrentByKey();
    void IndexPrevious();
    uint32_t PreviousPosition(uint64_t key) const;
    size_t Slot(uint64_t key) const;

    std::vector<Pair> previous_;
    std::vector<Pair> current_;
    std::vector<Pair> sorted_;
    // Last step's pairs by key, open addressing.
    std::vector<KeySlot> slots_;
    // Per place of last step's pairs, the pair of this step that took it.
    std::vector<uint32_t> placed_;
    // This step's pairs that took no place of last step's.
    std::vector<uint32_t> arrivals_;
};

} // namespace engine
