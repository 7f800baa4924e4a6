/*
 * Plays the click through the menu manager, and the unlock jingle from the assets directly.
 */
#include "game/menu/MenuCardSounds.h"

#include "engine/audio/AudioSource.h"
#include "game/menu/MenuAssets.h"
#include "game/menu/MenuManager.h"
#include "game/ui/common/AudioSourceExtension.h"

namespace quorvale {

void PlayMenuClickSound() {
    if (const MenuManager* manager = MenuManager::Get()) {
        manager->PlayClickSound();
    }
}

void PlayUnlockJingle() {
    MenuAssets* assets = MenuAssets::Get();
    if (assets == nullptr) {
        return;
    }
    MenuManager* manager = MenuManager::Get();
    engine::AudioSource* music = manager != nullptr ? manager->MenuMusic() : nullptr;
    // The music is interrupted before the jingle starts. With no manager or no music source this
    // step is left out and the jingle still plays.
    if (music != nullptr) {
        AudioSourceExtension::InterruptMusic(*music, *manager);
    }
    if (engine::AudioSource* unlock = assets->unlockAudioSource.get()) {
        AudioSourceExtension::PlaySound(*unlock);
    }
}

} // namespace quorvale
