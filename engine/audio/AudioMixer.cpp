/*
 * Keeps the process's mixer in a function-local static, created on first use, and numbers voices
 * from one shared counter.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/backend_null_mixer.h"

#include <atomic>

namespace engine {
namespace {

std::unique_ptr<AudioMixer>& Installed() {
    static std::unique_ptr<AudioMixer> mixer = std::make_unique<NullMixer>();
    return mixer;
}

std::atomic<uint64_t> gNextVoice{1};

} // namespace

VoiceId AudioMixer::NewVoiceId() {
    return VoiceId{gNextVoice++};
}

AudioMixer& AudioMixer::Current() {
    return *Installed();
}

std::unique_ptr<AudioMixer> AudioMixer::Install(std::unique_ptr<AudioMixer> mixer) {
    // Null means going back to silence; Current() can then dereference without a check.
    if (!mixer) {
        mixer = std::make_unique<NullMixer>();
    }
    std::swap(Installed(), mixer);
    return mixer;
}

} // namespace engine
