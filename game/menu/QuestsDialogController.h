#pragma once

#include "game/menu/DialogController.h"

namespace quorvale {

// Opens with a click; what it lists is the scene's.
class QuestsDialogController : public DialogController {
public:
    void Show() override;
};

} // namespace quorvale
