#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Waveform { Square, Saw, Sine, Triangle, Noise };

// One synthesised sound effect. Times are seconds, frequencies hertz, slides octaves per second;
// assets/sounds/README.md describes each parameter and its range.
struct SfxParameters {
    Waveform wave = Waveform::Square;
    float volume = 0.5f;

    float attack = 0.0f;
    float sustain = 0.1f;
    float punch = 0.0f;
    float decay = 0.2f;

    float frequency = 440.0f;
    float minFrequency = 0.0f;
    float slide = 0.0f;
    float deltaSlide = 0.0f;
    float vibratoDepth = 0.0f;
    float vibratoSpeed = 0.0f;
    float arpeggioMultiplier = 1.0f;
    float arpeggioTime = 0.0f;

    float duty = 0.5f;
    float dutySweep = 0.0f;

    float lowPassCutoff = 0.0f;
    float lowPassSweep = 0.0f;
    float highPassCutoff = 0.0f;
    float highPassSweep = 0.0f;

    float repeat = 0.0f;
    uint32_t seed = 1;

    // Reads a parameter file. Unknown keys and bad or out-of-range values become problems and
    // leave the default or the nearest value of the range.
    static SfxParameters Parse(std::string_view text, std::vector<std::string>& problems);
};

} // namespace engine
