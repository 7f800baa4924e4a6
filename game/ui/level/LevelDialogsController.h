#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace quorvale {

class GameOverDialogController;
class LevelManager;

// Shows the pause dialog exactly while the game is paused, and the game-over dialog at game over.
class LevelDialogsController : public engine::Component {
public:
    engine::Weak<engine::GameObject> pauseDialog;
    // Its object stays inactive until game over.
    engine::Weak<GameOverDialogController> gameOverDialog;
    engine::Weak<LevelManager> levelManager;

    void Start() override;
    void Update() override;

private:
    void OnGameOver();
};

} // namespace quorvale
