/*
 * Connects both closing buttons of a dialog to one path, which plays the click and then switches
 * the object off. The sound is reached through the weak reference to the menu assets taken in
 * Awake.
 */
#include "game/menu/DialogController.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/menu/MenuAssets.h"
#include "game/ui/common/AudioSourceExtension.h"

namespace quorvale {

void DialogController::Awake() {
    menuAssets = MenuAssets::Get();
    for (engine::Button* button : {closeButton.get(), clickOutsideButton.get()}) {
        // Either button may be unset; the dialog then just has one way less to be closed.
        if (button != nullptr) {
            button->onClick.AddListener(*this, [this] { HideAndPlayClickSound(); });
        }
    }
}

void DialogController::Show() {
    gameObject().SetActive(true);
}

void DialogController::Hide() {
    gameObject().SetActive(false);
}

void DialogController::HideAndPlayClickSound() {
    PlayClickSound();
    Hide();
}

void DialogController::PlayClickSound() const {
    MenuAssets* assets = menuAssets.get();
    if (assets == nullptr) {
        return;
    }
    if (engine::AudioSource* click = assets->clickAudioSource.get()) {
        AudioSourceExtension::PlaySound(*click);
    }
}

} // namespace quorvale
