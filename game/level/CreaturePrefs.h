#pragma once

#include <cstddef>

namespace quorvale {

// Extra set-up data that a creature record carries in memory only (a projectile's launch data).
// Records compare their prefs by hash, so a kind of prefs must hash all that tells two apart.
class CreaturePrefs {
public:
    virtual ~CreaturePrefs() = default;
    virtual size_t Hash() const = 0;
};

} // namespace quorvale
