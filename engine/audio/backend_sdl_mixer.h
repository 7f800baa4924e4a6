#pragma once

#include "engine/audio/AudioMixer.h"

#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace engine {

// Plays through SDL2_mixer on the default sound device. Every voice gets a mixing channel of its
// own; when all are busy the oldest sound that does not loop gives its channel up.
class SdlMixer final : public AudioMixer {
public:
    static constexpr int kChannels = 64;

    // Throws std::runtime_error with SDL's reason when no sound device can be opened.
    SdlMixer();
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    VoiceId Play(AudioClipPtr clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetMuted(bool muted) override;
    bool muted() const override { return muted_; }

private:
    // The clip's samples in the device's format, made once per clip.
    struct Converted {
        std::weak_ptr<const AudioClip> clip;
        std::vector<uint8_t> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    struct Channel {
        VoiceId voice;
        AudioClipPtr clip;
        uint64_t startOrder = 0;
        bool loop = false;
    };

    Mix_Chunk* ChunkFor(const AudioClipPtr& clip);
    void ForgetUnusedChunks();
    int ChooseChannel();
    int ChannelOf(VoiceId voice) const;

    std::unordered_map<uint64_t, Converted> converted_;
    std::vector<Channel> channels_;
    int frequency_ = 0;
    uint16_t format_ = 0;
    int deviceChannels_ = 0;
    bool muted_ = false;
};

} // namespace engine
