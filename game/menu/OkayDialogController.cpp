/*
 * Fills a one-button dialog with a title and a message before opening it; the button hides it with
 * a click sound.
 */
#include "game/menu/OkayDialogController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace quorvale {

void OkayDialogController::Awake() {
    DialogController::Awake();
    if (engine::Button* okay = okayButton.get()) {
        okay->onClick.AddListener(*this, [this] { HideAndPlayClickSound(); });
    }
}

void OkayDialogController::Show(const std::string& title, const std::string& message) {
    if (engine::Text* label = titleText.get()) {
        label->SetText(title);
    }
    if (engine::Text* label = messageText.get()) {
        label->SetText(message);
    }
    // Opens through the overload without arguments, once the labels hold the new text.
    Show();
}

} // namespace quorvale
