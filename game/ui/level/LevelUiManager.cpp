/*
 * Sets the visibility of the whole interface through one group's alpha and turns button clicks
 * into calls on the level. The handlers keep no pause state of their own: they ask the level
 * first, then play their sounds and act. Start subscribes to the game-over callback, which sets
 * off the hiding animations.
 */
#include "game/ui/level/LevelUiManager.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UiGroup.h"
#include "game/core/Features.h"
#include "game/level/LevelAssets.h"
#include "game/level/LevelManager.h"
#include "game/ui/common/AudioSourceExtension.h"
#include "game/ui/level/LevelExit.h"

namespace quorvale {
namespace {

void Play(const engine::Weak<engine::AudioSource>& source) {
    if (engine::AudioSource* sound = source.get()) {
        AudioSourceExtension::PlaySound(*sound);
    }
}

} // namespace

void LevelUiManager::Awake() {
    auto* group = gameObject().GetComponent<engine::UiGroup>();
    // A root without a group gets one, so the alpha below has something to act on.
    if (group == nullptr) {
        group = &gameObject().AddComponent<engine::UiGroup>();
    }
    group->SetAlpha(Features::Get().showUI ? 1.0f : 0.0f);
}

// The level may be built after the interface, so it is looked up before the first frame.
void LevelUiManager::Start() {
    levelManager = LevelManager::Get();
    assets = LevelAssets::Get();
    if (LevelManager* level = levelManager.get()) {
        level->AddOnGameOverCallback(Callback::Of<&LevelUiManager::OnGameOver>(*this));
    }
}

// Elements are held weakly, so one that is already gone is skipped and the rest still hide.
void LevelUiManager::OnGameOver() {
    for (const auto& element : uiElementsToHideOnGameOver) {
        if (engine::Animator* hide = element.get()) {
            hide->SetTrigger(HIDE_TRIGGER);
        }
    }
}

// No level counts as not paused. Handlers that pass this test can therefore use levelManager
// without another null check, as OnContinueButtonClicked does.
bool LevelUiManager::Paused() const {
    const LevelManager* level = levelManager.get();
    return level != nullptr && level->gamePaused;
}

void LevelUiManager::OnPauseButtonClicked() {
    LevelManager* level = levelManager.get();
    // The hero's last second is not paused: its dialog follows at once.
    if (level == nullptr || level->gamePaused || level->gameOver) {
        return;
    }
    // Sounds are optional: without assets the game still pauses.
    if (const LevelAssets* sounds = assets.get()) {
        Play(sounds->clickAudioSource);
        Play(sounds->pauseButtonAudioSource);
    }
    level->PauseGame();
}

void LevelUiManager::OnContinueButtonClicked() {
    if (!Paused()) {
        return;
    }
    if (const LevelAssets* sounds = assets.get()) {
        Play(sounds->clickAudioSource);
        Play(sounds->continueButtonAudioSource);
    }
    levelManager->ContinueGame();
}

// Leaves without lifting the pause, so the level is still paused when the transition is requested.
void LevelUiManager::OnQuitButtonClicked() {
    if (!Paused()) {
        return;
    }
    if (const LevelAssets* sounds = assets.get()) {
        Play(sounds->clickAudioSource);
    }
    LevelExit::ReturnToMenu();
}

} // namespace quorvale
