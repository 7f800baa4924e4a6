/*
 * Gates keyboard queries on the active preset's keyboardInput flag; while it is off, the engine is
 * not asked.
 */
#include "game/core/DebugInput.h"

#include "engine/input/Input.h"
#include "game/core/Features.h"

namespace quorvale {

bool DebugInput::GetKey(engine::Key key) {
    return Features::Get().keyboardInput && engine::Input::GetKey(key);
}

bool DebugInput::GetKeyDown(engine::Key key) {
    return Features::Get().keyboardInput && engine::Input::GetKeyDown(key);
}

} // namespace quorvale
