#pragma once

namespace quorvale {

// Where the level's quit button and game-over dialog lead. The menu does not exist yet, so leaving
// starts a fresh round of the level; once there is a menu this becomes the scene transition to it.
class LevelExit {
public:
    static constexpr const char* FRESH_ROUND_SCENE_NAME = "Level";

    static void ReturnToMenu();
};

} // namespace quorvale
