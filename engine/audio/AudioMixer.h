#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>

namespace engine {

// One playback of a clip. Stays harmless to use after the playback ended.
struct VoiceId {
    uint64_t value = 0;
    bool valid() const { return value != 0; }
    bool operator==(const VoiceId&) const = default;
};

// Mixes the voices of every audio source. One mixer serves the process; the null mixer is there
// until a backend is installed.
class AudioMixer {
public:
    virtual ~AudioMixer() = default;

    // Starts the clip from its first sample on a voice of its own; the volume is 0 to 1.
    virtual VoiceId Play(AudioClipPtr clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // Holds the voice where it is; it counts as not playing until it is stopped.
    virtual void Pause(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // True from Play until the voice is paused, stopped or a clip that does not loop has ended.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Silences every voice without stopping any, for as long as the window has no focus.
    virtual void SetMuted(bool muted) = 0;
    virtual bool muted() const = 0;

    static AudioMixer& Current();
    // Replaces the process's mixer; returns the one it replaced.
    static std::unique_ptr<AudioMixer> Install(std::unique_ptr<AudioMixer> mixer);

protected:
    // Unique across mixers, so that a source's voice from a replaced mixer never names a new one.
    static VoiceId NewVoiceId();
};

} // namespace engine
