#pragma once

#include "engine/scene/SceneManager.h"

namespace quorvale {

// The scene the application opens when the command line names none.
inline constexpr const char* kStartSceneName = "Empty";

// Registers the builder of every scene of the game by its name.
void RegisterGameScenes(engine::SceneManager& scenes);

} // namespace quorvale
