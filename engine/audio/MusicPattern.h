#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class MusicChannel { Square, Triangle, Noise };
constexpr size_t kMusicChannelCount = 3;

// One note of a channel: it sounds from its first step for a number of steps. Noise notes are
// drum hits instead of pitches.
struct MusicNote {
    enum class Hit { None, Short, Long };
    int startStep = 0;
    int steps = 1;
    float frequency = 0.0f;
    Hit hit = Hit::None;
};

// A loop of note patterns on three channels; assets/music/README.md describes the text format.
struct MusicPattern {
    float tempo = 120.0f;
    int stepsPerBeat = 4;
    float volume = 0.5f;
    float squareDuty = 0.5f;
    std::array<float, kMusicChannelCount> channelVolume{0.5f, 0.7f, 0.4f};
    uint32_t seed = 1;
    // Steps of the whole loop; every channel's notes lie within it.
    int steps = 0;
    std::array<std::vector<MusicNote>, kMusicChannelCount> notes;

    // Bad lines, values and notes become problems and are left out; parsing never fails.
    static MusicPattern Parse(std::string_view text, std::vector<std::string>& problems);
};

} // namespace engine
