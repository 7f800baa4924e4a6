#include "game/ui/level/LevelExit.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"

namespace quorvale {

void LevelExit::ReturnToMenu() {
    // Leaving a paused or finished round must not carry its stopped time along.
    engine::Time::SetTimeScale(1.0f);
    if (engine::SceneManager* scenes = engine::SceneManager::Current()) {
        scenes->LoadAsync(FRESH_ROUND_SCENE_NAME);
    }
}

} // namespace quorvale
