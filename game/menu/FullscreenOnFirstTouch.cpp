/*
 * Waits for the first release of a finger or the left mouse button, then makes at most one request
 * and stays idle.
 */
#include "game/menu/FullscreenOnFirstTouch.h"

#include "engine/input/Input.h"
#include "engine/platform/FullscreenRequest.h"
#include "game/persistence/UserData.h"

#include <algorithm>

namespace quorvale {

void FullscreenOnFirstTouch::Update() {
    if (touched_) {
        return;
    }
    const auto& touches = engine::Input::touches();
    const bool lifted = engine::Input::GetMouseButtonUp(engine::MouseButton::Left) ||
                        std::any_of(touches.begin(), touches.end(), [](const engine::Touch& touch) {
                            return touch.phase == engine::TouchPhase::Ended;
                        });
    if (!lifted) {
        return;
    }
    // Set before the setting is checked, so the first release uses up the only chance even when
    // nothing is requested.
    touched_ = true;
    engine::FullscreenRequest& request = engine::FullscreenRequest::Current();
    if (UserData::Get().fullscreen && request.available()) {
        request.Request();
    }
}

} // namespace quorvale
