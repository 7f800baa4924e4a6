/*
 * Wires the two answers. Yes opens the second question, then hides this one and leaves the rated
 * flag alone; no stores the flag, which keeps the prompt from coming again.
 */
#include "game/menu/RatingDialog1.h"

#include "engine/ui/Button.h"
#include "game/menu/MenuDialogsController.h"
#include "game/persistence/UserData.h"

namespace quorvale {

void RatingDialog1::Awake() {
    DialogController::Awake();
    if (engine::Button* yes = yesButton.get()) {
        yes->onClick.AddListener(*this, [this] {
            if (MenuDialogsController* dialogs = MenuDialogsController::Get()) {
                dialogs->ShowRatingDialog2();
            }
            HideAndPlayClickSound();
        });
    }
    if (engine::Button* no = noButton.get()) {
        no->onClick.AddListener(*this, [this] {
            UserData::Get().SaveRated(true);
            HideAndPlayClickSound();
        });
    }
}

} // namespace quorvale
