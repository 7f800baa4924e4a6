#pragma once

namespace engine {
class Scene;
} // namespace engine

namespace quorvale {

// The level's camera, which follows the hero at a whole number of screen pixels per art pixel,
// and the sea tiled behind the arena as far as the camera sees.
void AddLevelCamera(engine::Scene& scene);
// Lets the scene place the level camera itself: no following, no zoom.
void HoldLevelCamera(engine::Scene& scene);

} // namespace quorvale
