#pragma once

#include "engine/scene/SceneManager.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/SplashScene.h"

namespace quorvale {

// The scene the application opens when the command line names none.
inline constexpr const char* kStartSceneName = kSplashSceneName;

// Registers the builder of every scene of the game by its name, and the classes of the creatures.
void RegisterGameScenes(engine::SceneManager& scenes);

} // namespace quorvale
