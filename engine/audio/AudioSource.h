#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays one clip through the process's mixer. A disabled or destroyed source falls silent.
class AudioSource : public Component {
public:
    const AudioClipPtr& clip() const { return clip_; }
    // Takes effect at the next Play.
    void SetClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    // Clamped to 0..1; reaches a sound that is already playing.
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    // Takes effect at the next Play.
    void SetLoop(bool loop) { loop_ = loop; }

    // Starts the clip from the beginning, also when it is playing or paused.
    void Play();
    void Pause();
    void Stop();
    bool isPlaying() const;

    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    AudioClipPtr clip_;
    VoiceId voice_;
    float volume_ = 1.0f;
    bool loop_ = false;
};

} // namespace engine
