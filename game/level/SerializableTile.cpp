/*
 * Hashes the same three fields that equality compares, so equal tiles hash alike.
 */
#include "game/level/SerializableTile.h"

#include "game/level/HashCombine.h"

namespace quorvale {

size_t SerializableTile::Hash() const {
    size_t seed = 0;
    HashCombine(seed, id);
    HashCombine(seed, x);
    HashCombine(seed, y);
    return seed;
}

} // namespace quorvale
