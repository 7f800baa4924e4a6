/*
 * Picks one screen position, a touch taking precedence over the mouse, and converts it through the
 * main camera, keeping only x and y.
 */
#include "game/ui/level/InputHelper.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace quorvale {

engine::Vec2 InputHelper::GetTouchPositionInWorld() {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        return {};
    }
    const auto& touches = engine::Input::touches();
    const engine::Vec2 screen = touches.empty() ? engine::Input::mousePosition() : touches.front().position;
    return camera->ScreenToWorld(screen).xy();
}

} // namespace quorvale
