#pragma once

#include "game/menu/DialogController.h"

#include <string>

namespace quorvale {

// Any message with one button: the welcome, the rewards.
class OkayDialogController : public DialogController {
public:
    engine::Weak<engine::Text> messageText;
    engine::Weak<engine::Button> okayButton;

    void Awake() override;
    using DialogController::Show;
    void Show(const std::string& title, const std::string& message);
};

} // namespace quorvale
