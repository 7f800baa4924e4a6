#pragma once

#include "game/menu/DialogController.h"

namespace quorvale {

// The first rating question: does the player like the game? Yes asks the second, no never asks
// again.
class RatingDialog1 : public DialogController {
public:
    engine::Weak<engine::Button> yesButton;
    engine::Weak<engine::Button> noButton;

    void Awake() override;
};

} // namespace quorvale
