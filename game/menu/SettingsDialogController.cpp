/*
 * Opens the dialog with a click sound and hands the imprint address to the device to open.
 */
#include "game/menu/SettingsDialogController.h"

#include "engine/platform/Device.h"

namespace quorvale {

void SettingsDialogController::Show() {
    DialogController::Show();
    PlayClickSound();
}

void SettingsDialogController::OpenImprintUrl() const {
    engine::Device::OpenUrl(imprintUrl);
}

} // namespace quorvale
