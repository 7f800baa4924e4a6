#pragma once

#include "game/menu/DialogController.h"

#include <string>

namespace quorvale {

// The settings: three switches, the imprint link and the licences.
class SettingsDialogController : public DialogController {
public:
    // The app's imprint page, a setting of the app handed over by the scene.
    std::string imprintUrl;

    void Show() override;
    void OpenImprintUrl() const;
};

} // namespace quorvale
