#pragma once

#include "engine/audio/AudioMixer.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// A mixer without a sound device (headless runs, tests). It keeps time on the real frame clock,
// so a clip that does not loop stops after its length, and it shows what plays.
class NullMixer final : public AudioMixer {
public:
    struct Sound {
        std::string clipName;
        float volume = 1.0f;
        bool loop = false;
        double position = 0.0; // seconds into the clip
    };

    VoiceId Play(AudioClipPtr clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetMuted(bool muted) override { muted_ = muted; }
    bool muted() const override { return muted_; }

    // The voices playing now, in the order they were started.
    std::vector<Sound> Playing() const;
    // A long headless run starts sounds without end, so only the latest starts are kept.
    static constexpr size_t kRecentStarts = 64;

    // The clips of the latest starts by name, oldest first; restarts count again.
    std::vector<std::string> startedClips() const { return {recentStarts_.begin(), recentStarts_.end()}; }
    // Every start since this mixer was made.
    uint64_t startCount() const { return startCount_; }

private:
    struct Voice {
        uint64_t order = 0;
        AudioClipPtr clip;
        float volume = 1.0f;
        bool loop = false;
        double startedAt = 0.0;
        double pausedPosition = 0.0;
        bool paused = false;
    };

    double Elapsed(const Voice& voice) const;
    bool Running(const Voice& voice) const;
    void ForgetFinished();

    std::unordered_map<uint64_t, Voice> voices_;
    std::deque<std::string> recentStarts_;
    uint64_t startCount_ = 0;
    bool muted_ = false;
};

} // namespace engine
