#pragma once

namespace quorvale {

class SettingsDialogController;

// A second column of the settings dialog, right of the first, for the device and the player's
// progress: vibration and full screen where the device has them, backing up and restoring the
// progress, and whether the browser keeps it.
void AddDeviceSettings(SettingsDialogController& dialog);

} // namespace quorvale
