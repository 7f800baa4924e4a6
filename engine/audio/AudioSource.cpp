/*
 * Ties a source to at most one mixer voice, whose id the methods pass to whichever mixer is
 * current.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    AudioMixer::Current().SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    // Stopping comes before the checks, so a Play that is refused still ends the earlier sound.
    Stop();
    if (!clip_) {
        Log::Warning("audio: the source on " + gameObject().name() + " has no clip to play");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("audio: the source on " + gameObject().name() + " cannot play while it is disabled");
        return;
    }
    voice_ = AudioMixer::Current().Play(clip_, volume_, loop_);
}

void AudioSource::Pause() {
    AudioMixer::Current().Pause(voice_);
}

void AudioSource::Stop() {
    if (voice_.valid()) {
        AudioMixer::Current().Stop(voice_);
        // Forgetting the id makes a repeated Stop do nothing.
        voice_ = {};
    }
}

bool AudioSource::isPlaying() const {
    return AudioMixer::Current().IsPlaying(voice_);
}

} // namespace engine
