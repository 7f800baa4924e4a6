#pragma once

namespace engine {
class Scene;
}

namespace quorvale {

// The object every scene changes through: a curtain over everything that opens when the scene
// starts and closes on the transition's "Start" trigger.
void AddSceneTransition(engine::Scene& scene);

} // namespace quorvale
