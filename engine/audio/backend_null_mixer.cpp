/*
 * Tracks voices by time alone and produces no sound. Play stores a start time, and the queries
 * work out from the clock whether a voice still runs, so nothing has to be updated each frame.
 * Finished voices stay in the map until the next Play removes them.
 */
#include "engine/audio/backend_null_mixer.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

VoiceId NullMixer::Play(AudioClipPtr clip, float volume, bool loop) {
    if (!clip) {
        return {};
    }
    ForgetFinished();
    if (recentStarts_.size() == kRecentStarts) {
        recentStarts_.pop_front();
    }
    recentStarts_.push_back(clip->name());
    ++startCount_;
    const uint64_t id = NewVoiceId().value;
    // The id doubles as the start order, which the unordered map does not keep.
    voices_[id] = Voice{id, std::move(clip), std::clamp(volume, 0.0f, 1.0f), loop, Time::unscaledTime()};
    return VoiceId{id};
}

void NullMixer::Stop(VoiceId voice) {
    voices_.erase(voice.value);
}

void NullMixer::Pause(VoiceId voice) {
    auto it = voices_.find(voice.value);
    if (it != voices_.end() && !it->second.paused) {
        // Must be read before the flag is set, because Elapsed returns the stored position once
        // the voice is paused.
        it->second.pausedPosition = Elapsed(it->second);
        it->second.paused = true;
    }
}

void NullMixer::SetVolume(VoiceId voice, float volume) {
    auto it = voices_.find(voice.value);
    if (it != voices_.end()) {
        it->second.volume = std::clamp(volume, 0.0f, 1.0f);
    }
}

bool NullMixer::IsPlaying(VoiceId voice) const {
    auto it = voices_.find(voice.value);
    return it != voices_.end() && Running(it->second);
}

std::vector<NullMixer::Sound> NullMixer::Playing() const {
    std::vector<const Voice*> running;
    for (const auto& [id, voice] : voices_) {
        if (Running(voice)) {
            running.push_back(&voice);
        }
    }
    std::sort(running.begin(), running.end(),
              [](const Voice* a, const Voice* b) { return a->order < b->order; });
    std::vector<Sound> sounds;
    for (const Voice* voice : running) {
        const double length = voice->clip->length();
        const double elapsed = Elapsed(*voice);
        // A loop's position wraps: 5 seconds into a 2-second clip gives 1. The length test avoids
        // a remainder by zero.
        const double position = voice->loop && length > 0.0 ? std::fmod(elapsed, length) : elapsed;
        sounds.push_back({voice->clip->name(), voice->volume, voice->loop, position});
    }
    return sounds;
}

double NullMixer::Elapsed(const Voice& voice) const {
    if (voice.paused) {
        return voice.pausedPosition;
    }
    return std::max(0.0, Time::unscaledTime() - voice.startedAt);
}

// A looping clip of zero length does not count as running, so it is forgotten like a finished one.
bool NullMixer::Running(const Voice& voice) const {
    const double length = voice.clip->length();
    return !voice.paused && (voice.loop ? length > 0.0 : Elapsed(voice) < length);
}

void NullMixer::ForgetFinished() {
    std::erase_if(voices_, [this](const auto& entry) {
        const Voice& voice = entry.second;
        // Paused voices do not run either, but they are kept until Stop erases them.
        return !voice.paused && !Running(voice);
    });
}

} // namespace engine
