#pragma once

namespace quorvale {

class SettingsDialogController;

// The device's and the progress's settings, a dialog of their own that a button in the settings'
// top left corner opens (the settings leave no room for more rows on a 4:3 screen): vibration and
// full screen where the device has them, backing up and restoring the progress, and whether the
// browser keeps it.
void AddDeviceSettings(SettingsDialogController& settings);

} // namespace quorvale
