#include "game/core/ListExtension.h"

namespace quorvale {

engine::Random& ListExtension::SharedRandom() {
    static engine::Random shared;
    return shared;
}

} // namespace quorvale
