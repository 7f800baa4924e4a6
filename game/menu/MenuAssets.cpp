/*
 * Keeps the menu's sound object alive across scene changes and gives music, click and unlock
 * jingle an audio source each, so that one can be played or interrupted without the others.
 */
#include "game/menu/MenuAssets.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace quorvale {

void MenuAssets::Awake() {
    if (engine::SceneManager* scenes = engine::SceneManager::Current()) {
        scenes->DontDestroyOnLoad(gameObject());
    }
}

void MenuAssets::PrepareSounds() {
    menuMusicAudioSource = &AddAudioSource(menuMusicAudio);
    clickAudioSource = &AddAudioSource(clickSound);
    unlockAudioSource = &AddAudioSource(unlockSound);
}

} // namespace quorvale
