#pragma once

#include "engine/scene/SceneManager.h"

#include <string_view>

namespace quorvale {

// The development presets' own scenes (the galleries, the arena and the hero showcase), and the developer's
// tools in every scene. Only the development presets call it.
void RegisterDevelopmentScenes(engine::SceneManager& scenes);

// Whether `name` is one of those scenes, so that a release run can say why it refuses it.
bool IsDevelopmentScene(std::string_view name);

} // namespace quorvale
