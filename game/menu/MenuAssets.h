#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Object.h"
#include "game/core/SceneSingleton.h"
#include "game/level/Assets.h"

namespace engine {
class AudioSource;
}

namespace quorvale {

// The menu's sounds. Its object survives the changes between menu and shop, so the music plays
// on; the menu hands it back to its own scene when a level starts.
class MenuAssets : public Assets, public SceneSingleton<MenuAssets> {
public:
    static constexpr const char* OBJECT_NAME = "MenuAssets";

    engine::AudioClipPtr menuMusicAudio;
    engine::Weak<engine::AudioSource> menuMusicAudioSource;
    engine::AudioClipPtr clickSound;
    engine::Weak<engine::AudioSource> clickAudioSource;
    engine::AudioClipPtr unlockSound;
    engine::Weak<engine::AudioSource> unlockAudioSource;

    // Marks its object to survive scene changes; it must be a root object.
    void Awake() override;

protected:
    void GenerateTextures() override {}
    void PrepareSounds() override;
};

} // namespace quorvale
