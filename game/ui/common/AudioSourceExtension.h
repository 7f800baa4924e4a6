#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace quorvale {

// Every sound and music track starts here, so that the player's settings apply: effects play only
// with sounds on, music only with music on, and music always rises from silence.
class AudioSourceExtension {
public:
    static constexpr float MUSIC_FADE_IN_SECONDS = 2.0f;
    static constexpr float MUSIC_VOLUME = 0.75f;

    static void PlaySound(engine::AudioSource& audioSource);
    // Loops the source and fades it in on game time; the fade lives as long as `context`, and when
    // that goes first the music plays on at the volume reached.
    static void PlayMusic(engine::AudioSource& audioSource, engine::Component& context);
    // Moves the volume from where it is to the target over the duration, one step per frame, the
    // first at once. Stops when the source goes.
    static engine::Routine FadeIn(engine::Weak<engine::AudioSource> audioSource, float duration,
                                  float targetVolume);
    // Restarts playing music from silence, so that a jingle over it stands out.
    static void InterruptMusic(engine::AudioSource& audioSource, engine::Component& context);
};

} // namespace quorvale
