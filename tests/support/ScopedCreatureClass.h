#pragma once

#include "game/core/CreatureId.h"
#include "game/level/CreatureSpecification.h"

namespace quorvale::testing {

// Gives an id a class for the life of the object, so that a test can put its stand-ins into the
// factory and leave it as it found it.
class ScopedCreatureClass {
public:
    ScopedCreatureClass(CreatureId id, CreatureSpecification::CreatureClass creatureClass)
        : id_(id), previous_(CreatureSpecification::SetCreatureClass(id, creatureClass)) {}
    ~ScopedCreatureClass() { CreatureSpecification::SetCreatureClass(id_, previous_); }
    ScopedCreatureClass(const ScopedCreatureClass&) = delete;
    ScopedCreatureClass& operator=(const ScopedCreatureClass&) = delete;

private:
    CreatureId id_;
    CreatureSpecification::CreatureClass previous_;
};

} // namespace quorvale::testing
