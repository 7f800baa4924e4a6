#pragma once

namespace quorvale {

class DialogController;

// The comfort settings of the settings dialog: a button in its panel's top-left corner and the
// dialog it opens beside it, with the control size, the battery saver and readable crowds.
void AddComfortSettings(DialogController& settingsDialog);

} // namespace quorvale
