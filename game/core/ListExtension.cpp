/*
 * Holds the one generator behind Shuffle calls that pass none.
 */
#include "game/core/ListExtension.h"

namespace quorvale {

engine::Random& ListExtension::SharedRandom() {
    static engine::SceneRandom shared;
    return shared.get();
}

} // namespace quorvale
