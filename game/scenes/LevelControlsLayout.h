#pragma once

namespace engine {
class Scene;
} // namespace engine

namespace quorvale {

// The canvas of the controls; the interface fades it out at game over.
inline constexpr const char* kLevelControlsCanvasName = "ControlsCanvas";

// The touch controls of the level on a canvas of their own, with the desktop's keys and gamepad
// bound to them. Before the level manager, so that the hero finds the joystick.
void AddLevelControls(engine::Scene& scene);

} // namespace quorvale
