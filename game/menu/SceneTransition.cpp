/*
 * Runs a scene change as a routine: it triggers the closing animation, blocks taps, waits, resets
 * the time scale and then loads the scene, or gives the screen back when there is none of that
 * name.
 */
#include "game/menu/SceneTransition.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiGroup.h"
#include "game/core/Logger.h"

namespace quorvale {

void SceneTransition::Awake() {
    transition = gameObject().GetComponent<engine::Animator>();
}

void SceneTransition::TransitionToScene(const std::string& sceneName) {
    StartRoutine(TransitionToNextSceneE(sceneName));
}

// The name is taken by value because the routine outlives the call: a reference could dangle after
// the wait.
engine::Routine SceneTransition::TransitionToNextSceneE(std::string sceneName) {
    if (engine::Animator* animator = transition.get()) {
        animator->SetTrigger(START_TRIGGER);
    }
    BlockTaps(true);
    co_await engine::WaitReal(CLOSING_SECONDS);
    // Reset only after the wait, so a paused game stays paused until the closing time is over.
    engine::Time::SetTimeScale(1.0f);
    engine::SceneManager* scenes = engine::SceneManager::Current();
    if (scenes == nullptr || !scenes->Has(sceneName)) {
        // A scene this build lacks leaves the player where they are: the screen opens again.
        Logger::LogWarning("No scene to go to: " + sceneName);
        if (engine::Animator* animator = transition.get()) {
            animator->SetController(animator->controller());
        }
        BlockTaps(false);
        co_return;
    }
    scenes->LoadAsync(sceneName);
}

void SceneTransition::BlockTaps(bool block) {
    if (engine::UiGroup* group = curtain.get()) {
        group->SetBlocksRaycasts(block);
    }
}

} // namespace quorvale
