#pragma once

namespace engine {
class Scene;
}

namespace quorvale {

inline constexpr const char* kArenaSceneName = "Arena";

// A development scene on the level's pieces: a marksman on the left fires arrows, throwing stars
// and both kinds of magic ball at chests, stones and stand-in dummies along a wall, round after
// round, so that flight, impacts, bursts and deaths can be watched and photographed.
void BuildArenaScene(engine::Scene& scene);

} // namespace quorvale
