#pragma once

#include "engine/input/InputEvent.h"

namespace quorvale {

// All keyboard reading of the game: the development presets read keys, release builds never do.
class DebugInput {
public:
    static bool GetKey(engine::Key key);
    static bool GetKeyDown(engine::Key key);
};

} // namespace quorvale
