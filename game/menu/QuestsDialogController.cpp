/*
 * Opens the dialog first, then plays the click sound.
 */
#include "game/menu/QuestsDialogController.h"

namespace quorvale {

void QuestsDialogController::Show() {
    DialogController::Show();
    PlayClickSound();
}

} // namespace quorvale
