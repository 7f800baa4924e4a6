#pragma once

namespace quorvale {

// Where the level's quit button and game-over dialog lead: back to the menu, through the scene's
// transition.
class LevelExit {
public:
    static constexpr const char* MENU_SCENE_NAME = "Menu";

    static void ReturnToMenu();
};

} // namespace quorvale
