/*
 * Binds the three answers of the dialog: yes opens the app's page, and both yes and no store the
 * player as rated, while later only closes.
 */
#include "game/menu/RatingDialog2.h"

#include "engine/ui/Button.h"
#include "game/core/Constants.h"
#include "game/menu/LinkFallback.h"
#include "game/menu/MenuDialogsController.h"
#include "game/persistence/UserData.h"

#include <string>

namespace quorvale {

void RatingDialog2::Awake() {
    DialogController::Awake();
    if (engine::Button* yes = yesButton.get()) {
        yes->onClick.AddListener(*this, [this] {
            MenuDialogsController* dialogs = MenuDialogsController::Get();
            LinkFallback::Open(std::string(Constants::GetPlatformSpecificAppUrl()),
                               dialogs != nullptr ? dialogs->okayDialog.get() : nullptr);
            UserData::Get().SaveRated(true);
            HideAndPlayClickSound();
        });
    }
    if (engine::Button* no = noButton.get()) {
        no->onClick.AddListener(*this, [this] {
            UserData::Get().SaveRated(true);
            HideAndPlayClickSound();
        });
    }
    if (engine::Button* later = laterButton.get()) {
        // Saves nothing on purpose: the prompt's rule turns away a player stored as rated, so a
        // save here would keep later runs from asking.
        later->onClick.AddListener(*this, [this] { HideAndPlayClickSound(); });
    }
}

} // namespace quorvale
