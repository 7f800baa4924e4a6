#pragma once

#include "game/core/CreatureId.h"
#include "game/level/CreaturePrefs.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace quorvale {

// A creature to be made: its kind and its world position at creation. Prefs are shared and never
// changed, so copies of a record stay equal; no prefs stands for the integer 0 and hashes as 0.
struct SerializableCreature {
    CreatureId id = CreatureId::PLAYER;
    float x = 0.0f;
    float y = 0.0f;
    std::shared_ptr<const CreaturePrefs> prefs;

    size_t PrefsHash() const { return prefs ? prefs->Hash() : 0; }
    bool operator==(const SerializableCreature& other) const;
    size_t Hash() const;
};

} // namespace quorvale

template <> struct std::hash<quorvale::SerializableCreature> {
    size_t operator()(const quorvale::SerializableCreature& creature) const { return creature.Hash(); }
};
