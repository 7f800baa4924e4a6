#pragma once

#include "game/creatures/CreatureProperties.h"

namespace quorvale {

// The changing values of one creature that the level reads and writes.
struct CreatureState {
    // The hero's supermode is running.
    bool supermode = false;
    // The hero's supermode is charged.
    bool canUseSupermode = false;
    // Charge of the supermode, 0 to 1.
    float supermodeLoadingProgress = 0.0f;

    static CreatureState FromCreatureProperties(const CreatureProperties&) { return {}; }
};

} // namespace quorvale
