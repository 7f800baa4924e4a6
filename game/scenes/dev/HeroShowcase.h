#pragma once

namespace engine {
class Scene;
}

namespace quorvale {

inline constexpr const char* kHeroShowcaseSceneName = "HeroShowcase";

// A development scene on the selected hero: the level with the camera close on the hero in the
// middle of the arena, items lying around it and a bomb burning beside it, while the hero attacks
// once a second, lays a mine and goes into supermode, so that every look can be watched and
// photographed.
void BuildHeroShowcaseScene(engine::Scene& scene);

} // namespace quorvale
