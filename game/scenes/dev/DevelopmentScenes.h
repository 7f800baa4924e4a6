#pragma once

#include "engine/scene/SceneManager.h"

namespace quorvale {

// The development presets' own scenes (the galleries and the arena), and the developer's tools in
// every scene. Only the development presets call it.
void RegisterDevelopmentScenes(engine::SceneManager& scenes);

} // namespace quorvale
