#include "game/ui/level/LevelDialogsController.h"

#include "engine/scene/GameObject.h"
#include "game/level/LevelManager.h"
#include "game/ui/level/GameOverDialogController.h"

namespace quorvale {

// The level may be built after the dialogs, so it is looked up before the first frame.
void LevelDialogsController::Start() {
    levelManager = LevelManager::Get();
    if (LevelManager* level = levelManager.get()) {
        level->AddOnGameOverCallback(Callback::Of<&LevelDialogsController::OnGameOver>(*this));
    }
}

void LevelDialogsController::Update() {
    const LevelManager* level = levelManager.get();
    engine::GameObject* dialog = pauseDialog.get();
    if (level != nullptr && dialog != nullptr && dialog->activeSelf() != level->gamePaused) {
        dialog->SetActive(level->gamePaused);
    }
}

void LevelDialogsController::OnGameOver() {
    if (GameOverDialogController* dialog = gameOverDialog.get()) {
        dialog->gameObject().SetActive(true);
        dialog->OnGameOver();
    }
}

} // namespace quorvale
