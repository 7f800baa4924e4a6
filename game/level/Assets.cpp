/*
 * Runs a scene's asset preparation once and attaches audio sources to the holder's own object.
 */
#include "game/level/Assets.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"

namespace quorvale {

void Assets::Load() {
    if (loaded) {
        return;
    }
    // Set before the work, so a nested Load() from either hook returns at once.
    loaded = true;
    GenerateTextures();
    PrepareSounds();
}

engine::AudioSource& Assets::AddAudioSource(engine::AudioClipPtr clip) {
    auto& source = gameObject().AddComponent<engine::AudioSource>();
    source.SetClip(std::move(clip));
    return source;
}

} // namespace quorvale
