/*
 * Consults the player's settings at the moment a source is started. PlayMusic silences the source
 * and leaves the rise in volume to a FadeIn routine on the given component; InterruptMusic pauses
 * a playing source and sends it through PlayMusic again.
 */
#include "game/ui/common/AudioSourceExtension.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/persistence/UserData.h"

namespace quorvale {

void AudioSourceExtension::PlaySound(engine::AudioSource& audioSource) {
    if (UserData::Get().sounds) {
        audioSource.Play();
    }
}

void AudioSourceExtension::PlayMusic(engine::AudioSource& audioSource, engine::Component& context) {
    if (!UserData::Get().music) {
        return;
    }
    // Has to precede the fade, which takes its starting volume from the source.
    audioSource.SetVolume(0.0f);
    context.StartRoutine(FadeIn(audioSource, MUSIC_FADE_IN_SECONDS, MUSIC_VOLUME));
    audioSource.SetLoop(true);
    audioSource.Play();
}

engine::Routine AudioSourceExtension::FadeIn(engine::Weak<engine::AudioSource> audioSource, float duration,
                                             float targetVolume) {
    float currentTime = 0.0f;
    const float start = audioSource ? audioSource->volume() : 0.0f;
    while (currentTime < duration) {
        // Fetched anew on every pass, because the source may be destroyed while the routine waits
        // for the next frame.
        engine::AudioSource* source = audioSource.get();
        if (source == nullptr) {
            co_return;
        }
        currentTime += engine::Time::deltaTime();
        // The clamp makes the last, overshooting step land on the target. For music, 0.5 of 2
        // seconds gives 0.25 x 0.75 = 0.1875. A duration of 0 skips the loop and leaves the volume
        // alone.
        source->SetVolume(
            engine::math::Lerp(start, targetVolume, engine::math::Clamp01(currentTime / duration)));
        co_await engine::NextFrame();
    }
}

void AudioSourceExtension::InterruptMusic(engine::AudioSource& audioSource, engine::Component& context) {
    if (!audioSource.isPlaying()) {
        return;
    }
    audioSource.Pause();
    // With music switched off this returns at once, and the source stays paused.
    PlayMusic(audioSource, context);
}

} // namespace quorvale
