/*
 * Hands the menu's name to the scene's transition, or logs a warning and stays in the level when
 * there is none.
 */
#include "game/ui/level/LevelExit.h"

#include "game/core/Logger.h"
#include "game/menu/SceneTransition.h"

namespace quorvale {

void LevelExit::ReturnToMenu() {
    SceneTransition* transition = SceneTransition::Get();
    if (transition == nullptr) {
        Logger::LogWarning("The level has no scene transition to leave through");
        return;
    }
    transition->TransitionToScene(MENU_SCENE_NAME);
}

} // namespace quorvale
