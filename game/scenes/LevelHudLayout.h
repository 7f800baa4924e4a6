#pragma once

namespace engine {
class Scene;
}

namespace quorvale {

// The level's interface on its canvas: score and coin labels, hearts, the low-health warning, the
// rising texts, the pause button with its keys, the frame-rate label and the pause and game-over
// dialogs. Built before the level manager, which finds its labels and texts by name.
void BuildLevelHud(engine::Scene& scene);

} // namespace quorvale
