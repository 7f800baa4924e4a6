#pragma once

#include "game/menu/DialogController.h"

namespace quorvale {

// The second rating question: rate the game now? Later may ask again in a later run of the app.
class RatingDialog2 : public DialogController {
public:
    engine::Weak<engine::Button> yesButton;
    engine::Weak<engine::Button> noButton;
    engine::Weak<engine::Button> laterButton;

    void Awake() override;
};

} // namespace quorvale
