/*
 * Adds a click sound to the dialog's opening and opens the imprint link, passing along the okay
 * dialog if there is one.
 */
#include "game/menu/SettingsDialogController.h"

#include "game/menu/LinkFallback.h"
#include "game/menu/MenuDialogsController.h"

namespace quorvale {

void SettingsDialogController::Show() {
    DialogController::Show();
    PlayClickSound();
}

void SettingsDialogController::OpenImprintUrl() const {
    MenuDialogsController* dialogs = MenuDialogsController::Get();
    LinkFallback::Open(imprintUrl, dialogs != nullptr ? dialogs->okayDialog.get() : nullptr);
}

} // namespace quorvale
