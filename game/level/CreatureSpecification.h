#pragma once

#include "engine/scene/GameObject.h"
#include "game/core/CreatureId.h"
#include "game/level/SerializableCreature.h"

namespace engine {
class Transform;
}

namespace quorvale {

class CreatureController;

// The factory of creatures: which class each creature id makes.
class CreatureSpecification {
public:
    // Attaches the class of an id to a new creature's object.
    using CreatureClass = CreatureController& (*)(engine::GameObject&);

    template <class T> static CreatureController& Attach(engine::GameObject& object) {
        return object.AddComponent<T>();
    }

    // Null for an id without a class, including every value outside the enumeration. An id has the
    // class its kind's library registered, and none before.
    static CreatureClass GetCreatureClass(CreatureId id);
    // Gives an id another class and returns the one it had; a test puts its stand-ins in this way.
    static CreatureClass SetCreatureClass(CreatureId id, CreatureClass creatureClass);

    // A new object named after the id, below `parent` at the record's position, carrying the id's
    // class, initialised from the record. Null, with nothing created, for an id without a class.
    static CreatureController* CreateCreature(const SerializableCreature& creature,
                                              engine::Transform& parent);
};

} // namespace quorvale
