#pragma once

namespace engine {
class Scene;
} // namespace engine

namespace quorvale {

// Escape, P and the gamepad's Start press whichever of these two buttons the level shows.
inline constexpr const char* kPauseButtonObjectName = "PauseButton";
inline constexpr const char* kContinueButtonObjectName = "ContinueButton";

// The touch controls of the level on a canvas of their own, with the desktop's keys and gamepad
// bound to them. Before the level manager, so that the hero finds the joystick.
void AddLevelControls(engine::Scene& scene);

} // namespace quorvale
