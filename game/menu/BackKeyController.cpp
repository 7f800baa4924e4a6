/*
 * Hands one press of Escape to a single receiver: the open dialog drawn last, or the scene's back
 * button if no dialog is open.
 */
#include "game/menu/BackKeyController.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/menu/DialogController.h"

namespace quorvale {
namespace {

bool CanPress(const engine::Button* button) {
    return button != nullptr && button->gameObject().activeInHierarchy() && button->IsUsable();
}

} // namespace

void BackKeyController::Update() {
    if (!engine::Input::GetKeyDown(engine::Key::Escape)) {
        return;
    }
    if (DialogController* dialog = TopmostOpenDialog()) {
        // A close button that is missing, hidden or unusable does not block the key: the dialog is
        // then hidden directly.
        if (engine::Button* close = dialog->closeButton.get(); CanPress(close)) {
            close->onClick.Invoke();
        } else {
            dialog->HideAndPlayClickSound();
        }
        // Stops here even after the fallback, so one press never also reaches the back button
        // beneath the dialog.
        return;
    }
    if (engine::Button* back = backButton.get(); CanPress(back)) {
        back->onClick.Invoke();
    }
}

DialogController* BackKeyController::TopmostOpenDialog() const {
    // Dialogs are drawn in the order of the scene's tree, so the last one open is on top.
    DialogController* topmost = nullptr;
    for (engine::Transform* root : gameObject().scene().roots()) {
        for (DialogController* dialog : root->gameObject().GetComponentsInChildren<DialogController>()) {
            topmost = dialog;
        }
    }
    // Null when the walk met no dialog.
    return topmost;
}

} // namespace quorvale
