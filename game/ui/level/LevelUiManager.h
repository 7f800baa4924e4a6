#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <vector>

namespace quorvale {

class LevelAssets;
class LevelManager;

// The root of the level's interface: shows it in builds with a UI, hides the controls at game
// over and serves the pause, continue and quit buttons.
class LevelUiManager : public engine::Component {
public:
    static constexpr const char* HIDE_TRIGGER = "Start";

    // Each hides its element when it gets HIDE_TRIGGER.
    std::vector<engine::Weak<engine::Animator>> uiElementsToHideOnGameOver;
    engine::Weak<LevelManager> levelManager;
    engine::Weak<LevelAssets> assets;

    void Awake() override;
    void Start() override;

    // Ignored while the game is paused already or over.
    void OnPauseButtonClicked();
    // Continue and quit act only while the game is paused.
    void OnContinueButtonClicked();
    void OnQuitButtonClicked();

private:
    void OnGameOver();
    bool Paused() const;
};

} // namespace quorvale
