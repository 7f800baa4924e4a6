#pragma once

#include "engine/scene/SceneManager.h"
#include "game/scenes/LevelScene.h"

namespace quorvale {

// The scene the application opens when the command line names none: the level, until the splash
// screen and the menu exist.
inline constexpr const char* kStartSceneName = kLevelSceneName;

// Registers the builder of every scene of the game by its name, and the classes of the creatures.
void RegisterGameScenes(engine::SceneManager& scenes);

} // namespace quorvale
