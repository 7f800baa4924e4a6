/*
 * Plays clips on SDL_mixer channels and keeps a record of which voice holds each one. Play
 * converts the clip to the device's format, or reuses an earlier conversion, picks a channel,
 * starts it and stores the voice with its clip. The other calls find the channel through the voice
 * id and do nothing when the voice no longer has one. Conversions are kept by clip id and hold the
 * clip weakly, so they can be dropped once nobody else owns it.
 */
#include "engine/audio/backend_sdl_mixer.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// Large enough that a burst of sounds never starves the device, small enough to feel immediate.
constexpr int kBufferFrames = 1024;

int MixVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

} // namespace

SdlMixer::SdlMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw std::runtime_error(std::string("cannot start the audio system: ") + SDL_GetError());
    }
    if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        // The reason is copied before the shutdown, since later SDL calls may change the error
        // text.
        std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error("cannot open the sound device: " + reason);
    }
    // The device may open with another rate or channel count than requested, so conversions use
    // what it reports.
    Mix_QuerySpec(&frequency_, &format_, &deviceChannels_);
    // An index in channels_ is also the mixer's channel number, so the size follows what was
    // really allocated.
    channels_.resize(static_cast<size_t>(Mix_AllocateChannels(kChannels)));
}

// The order matters: playback stops before the chunks are freed, and the chunks are freed while
// the mixer is still open. Their sample bytes belong to converted_ and go with it afterwards.
SdlMixer::~SdlMixer() {
    Mix_HaltChannel(-1);
    channels_.clear();
    for (auto& [id, converted] : converted_) {
        Mix_FreeChunk(converted.chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId SdlMixer::Play(AudioClipPtr clip, float volume, bool loop) {
    if (!clip || clip->samples().empty() || channels_.empty()) {
        return {};
    }
    ForgetUnusedChunks();
    Mix_Chunk* chunk = ChunkFor(clip);
    if (chunk == nullptr) {
        return {};
    }
    const int channel = ChooseChannel();
    Mix_HaltChannel(channel);
    // A channel keeps its volume from sound to sound, so it is set before each start.
    Mix_Volume(channel, MixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::Warning(std::string("audio: cannot play ") + clip->name() + ": " + Mix_GetError());
        return {};
    }
    const VoiceId voice = NewVoiceId();
    channels_[static_cast<size_t>(channel)] = Channel{voice, std::move(clip), voice.value, loop};
    return voice;
}

void SdlMixer::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        // Clearing the record releases the clip, so its conversion can be forgotten later.
        channels_[static_cast<size_t>(channel)] = Channel{};
    }
}

void SdlMixer::Pause(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_Pause(channel);
    }
}

void SdlMixer::SetVolume(VoiceId voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_Volume(channel, MixVolume(volume));
    }
}

bool SdlMixer::IsPlaying(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    // SDL_mixer counts a paused channel as playing, so both questions are needed.
    return channel >= 0 && Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0;
}

void SdlMixer::SetMuted(bool muted) {
    muted_ = muted;
    // The master volume leaves the channel volumes alone, so unmuting brings each voice back at
    // its own level.
    Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
}

Mix_Chunk* SdlMixer::ChunkFor(const AudioClipPtr& clip) {
    auto found = converted_.find(clip->id());
    if (found != converted_.end()) {
        return found->second.chunk;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip->sampleRate(), format_,
                          static_cast<Uint8>(deviceChannels_), frequency_) < 0) {
        Log::Warning(std::string("audio: cannot convert ") + clip->name() + ": " + SDL_GetError());
        return nullptr;
    }
    Converted converted;
    converted.clip = clip;
    const size_t sourceBytes = clip->samples().size() * sizeof(int16_t);
    // SDL converts in place, so the buffer must have room for the largest stage, which len_mult
    // gives as a multiple of the source size. Going from mono to stereo, for example, doubles the
    // data.
    converted.bytes.resize(sourceBytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(converted.bytes.data(), clip->samples().data(), sourceBytes);
    cvt.buf = converted.bytes.data();
    cvt.len = static_cast<int>(sourceBytes);
    if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) != 0) {
        Log::Warning(std::string("audio: cannot convert ") + clip->name() + ": " + SDL_GetError());
        return nullptr;
    }
    converted.bytes.resize(cvt.needed != 0 ? static_cast<size_t>(cvt.len_cvt) : sourceBytes);
    // The chunk points into the bytes and does not copy them, so they must neither move nor be
    // freed while it is in use.
    converted.chunk = Mix_QuickLoad_RAW(converted.bytes.data(), static_cast<Uint32>(converted.bytes.size()));
    if (converted.chunk == nullptr) {
        Log::Warning(std::string("audio: cannot load ") + clip->name() + ": " + Mix_GetError());
        return nullptr;
    }
    Mix_Chunk* chunk = converted.chunk;
    // Moving the vector hands over its buffer, so the chunk's pointer stays valid inside the map.
    converted_.emplace(clip->id(), std::move(converted));
    return chunk;
}

void SdlMixer::ForgetUnusedChunks() {
    // A channel holds its clip, so a clip nobody holds any more is on no channel.
    for (auto it = converted_.begin(); it != converted_.end();) {
        if (it->second.clip.expired()) {
            Mix_FreeChunk(it->second.chunk);
            it = converted_.erase(it);
        } else {
            ++it;
        }
    }
}

// Takes the first idle channel, otherwise the oldest sound that does not loop, and a loop only
// when all channels loop. If loops started 1st and 3rd and a single sound 2nd, the single sound
// gives way. Returns -1 without channels, which Play rules out beforehand.
int SdlMixer::ChooseChannel() {
    int oldest = -1;
    int oldestLooping = -1;
    for (size_t i = 0; i < channels_.size(); ++i) {
        const int channel = static_cast<int>(i);
        if (Mix_Playing(channel) == 0) {
            channels_[i] = Channel{};
            return channel;
        }
        int& best = channels_[i].loop ? oldestLooping : oldest;
        if (best < 0 || channels_[i].startOrder < channels_[static_cast<size_t>(best)].startOrder) {
            best = channel;
        }
    }
    return oldest >= 0 ? oldest : oldestLooping;
}

int SdlMixer::ChannelOf(VoiceId voice) const {
    // Empty records hold a default id, so an invalid voice must not reach the comparison.
    if (!voice.valid()) {
        return -1;
    }
    for (size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].voice == voice) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace engine
