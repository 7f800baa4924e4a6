/*
 * Equality and hash are built from the same four parts, id, x, y and PrefsHash(), so a part added
 * to one belongs in the other.
 */
#include "game/level/SerializableCreature.h"

#include "game/level/HashCombine.h"

namespace quorvale {

bool SerializableCreature::operator==(const SerializableCreature& other) const {
    return id == other.id && x == other.x && y == other.y && PrefsHash() == other.PrefsHash();
}

size_t SerializableCreature::Hash() const {
    size_t seed = 0;
    HashCombine(seed, static_cast<int32_t>(id));
    HashCombine(seed, x);
    HashCombine(seed, y);
    HashCombine(seed, PrefsHash());
    return seed;
}

} // namespace quorvale
