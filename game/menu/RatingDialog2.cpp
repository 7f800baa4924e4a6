/*
 * Wires three answers: yes opens the app's page and counts as rated, no counts as rated too, and
 * later just hides the dialog.
 */
#include "game/menu/RatingDialog2.h"

#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "game/core/Constants.h"
#include "game/persistence/UserData.h"

#include <string>

namespace quorvale {

void RatingDialog2::Awake() {
    DialogController::Awake();
    if (engine::Button* yes = yesButton.get()) {
        yes->onClick.AddListener(*this, [this] {
            engine::Device::OpenUrl(std::string(Constants::GetPlatformSpecificAppUrl()));
            // Stored on the tap itself; whether a rating was really given is not checked.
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
        // Nothing is saved here, so the prompt can come again.
        later->onClick.AddListener(*this, [this] { HideAndPlayClickSound(); });
    }
}

} // namespace quorvale
