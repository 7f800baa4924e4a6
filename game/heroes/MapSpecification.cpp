/*
 * Gives one flat unlock price, 5, whichever map is asked about.
 */
#include "game/heroes/MapSpecification.h"

namespace quorvale {

int MapSpecification::GetUnlockPrice(MapId) {
    return 5;
}

} // namespace quorvale
