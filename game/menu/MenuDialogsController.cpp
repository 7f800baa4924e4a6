/*
 * Opens the dialogs that need no arguments, all through one helper that does nothing if the dialog
 * is unset or already destroyed.
 */
#include "game/menu/MenuDialogsController.h"

#include "game/menu/LicensesDialog.h"
#include "game/menu/QuestsDialogController.h"
#include "game/menu/RatingDialog1.h"
#include "game/menu/RatingDialog2.h"
#include "game/menu/SettingsDialogController.h"

namespace quorvale {
namespace {

// Calls Show on the concrete dialog type, which is why the dialogs' full headers are included here
// while forward declarations suffice in the class's header.
template <class Dialog> void ShowIfPresent(const engine::Weak<Dialog>& dialog) {
    if (Dialog* shown = dialog.get()) {
        shown->Show();
    }
}

} // namespace

void MenuDialogsController::ShowRatingDialog1() {
    ShowIfPresent(ratingDialog1);
}

void MenuDialogsController::ShowRatingDialog2() {
    ShowIfPresent(ratingDialog2);
}

void MenuDialogsController::ShowLicensesDialog() {
    ShowIfPresent(licensesDialog);
}

void MenuDialogsController::ShowQuestsDialog() {
    ShowIfPresent(questsDialog);
}

void MenuDialogsController::ShowSettingsDialog() {
    ShowIfPresent(settingsDialog);
}

} // namespace quorvale
