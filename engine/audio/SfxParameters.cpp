/*
 * Builds a set of sound parameters from settings text. Parse starts from the struct's defaults and
 * applies the lines in order, so when a key repeats, the last usable value wins. `wave` and `seed`
 * have readers of their own; other keys are looked up in a table that gives the field to write and
 * its range. Faults are added to the caller's list with their line number and do not stop the
 * reading.
 */
#include "engine/audio/SfxParameters.h"

#include "engine/audio/SettingsText.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace engine {
namespace {

// Ties a key to the member it sets through a pointer to member, so one reader serves all the float
// fields. ReadNumber passes the limits to std::clamp, which needs min to be no greater than max.
struct NumberKey {
    const char* key;
    float SfxParameters::*field;
    float min;
    float max;
};

constexpr float kLongest = 10.0f;

constexpr std::array kNumberKeys{
    NumberKey{"volume", &SfxParameters::volume, 0.0f, 1.0f},
    NumberKey{"attack", &SfxParameters::attack, 0.0f, kLongest},
    NumberKey{"sustain", &SfxParameters::sustain, 0.0f, kLongest},
    NumberKey{"punch", &SfxParameters::punch, 0.0f, 4.0f},
    NumberKey{"decay", &SfxParameters::decay, 0.0f, kLongest},
    NumberKey{"frequency", &SfxParameters::frequency, 10.0f, 20000.0f},
    NumberKey{"min_frequency", &SfxParameters::minFrequency, 0.0f, 20000.0f},
    NumberKey{"slide", &SfxParameters::slide, -100.0f, 100.0f},
    NumberKey{"delta_slide", &SfxParameters::deltaSlide, -1000.0f, 1000.0f},
    NumberKey{"vibrato_depth", &SfxParameters::vibratoDepth, 0.0f, 1.0f},
    NumberKey{"vibrato_speed", &SfxParameters::vibratoSpeed, 0.0f, 100.0f},
    NumberKey{"arpeggio_multiplier", &SfxParameters::arpeggioMultiplier, 0.05f, 20.0f},
    NumberKey{"arpeggio_time", &SfxParameters::arpeggioTime, 0.0f, kLongest},
    NumberKey{"duty", &SfxParameters::duty, 0.0f, 1.0f},
    NumberKey{"duty_sweep", &SfxParameters::dutySweep, -10.0f, 10.0f},
    NumberKey{"low_pass_cutoff", &SfxParameters::lowPassCutoff, 0.0f, 22050.0f},
    NumberKey{"low_pass_sweep", &SfxParameters::lowPassSweep, -100.0f, 100.0f},
    NumberKey{"high_pass_cutoff", &SfxParameters::highPassCutoff, 0.0f, 22050.0f},
    NumberKey{"high_pass_sweep", &SfxParameters::highPassSweep, -100.0f, 100.0f},
    NumberKey{"repeat", &SfxParameters::repeat, 0.0f, kLongest},
};

struct WaveName {
    const char* name;
    Waveform wave;
};

constexpr std::array kWaveNames{
    WaveName{"square", Waveform::Square}, WaveName{"saw", Waveform::Saw},
    WaveName{"sine", Waveform::Sine},     WaveName{"triangle", Waveform::Triangle},
    WaveName{"noise", Waveform::Noise},
};

// Uses the same prefix as the problems from SettingsText::Parse, so both kinds read alike in one
// list.
std::string Where(const SettingsText::Line& line) {
    return "line " + std::to_string(line.number) + ": ";
}

// The name must match exactly, including case; an unknown one leaves the wave as it was.
void ReadWave(const SettingsText::Line& line, SfxParameters& p, std::vector<std::string>& problems) {
    for (const WaveName& w : kWaveNames) {
        if (line.value == w.name) {
            p.wave = w.wave;
            return;
        }
    }
    problems.push_back(Where(line) + "unknown wave `" + line.value + "`");
}

// Parsed as an integer because a float cannot hold every 32-bit value exactly. from_chars refuses
// a minus sign for an unsigned type and reports overflow, and the end check refuses `12.5`, which
// would otherwise stop at 12.
void ReadSeed(const SettingsText::Line& line, SfxParameters& p, std::vector<std::string>& problems) {
    const std::string& v = line.value;
    uint32_t seed = 0;
    auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), seed);
    if (error != std::errc{} || end != v.data() + v.size()) {
        problems.push_back(Where(line) + "the seed must be a whole number from 0 to 4294967295");
        return;
    }
    p.seed = seed;
}

void ReadNumber(const NumberKey& key, const SettingsText::Line& line, SfxParameters& p,
                std::vector<std::string>& problems) {
    auto number = SettingsText::ToNumber(line.value);
    if (!number) {
        problems.push_back(Where(line) + "`" + line.key + "` needs a number, not `" + line.value + "`");
        return;
    }
    // An out-of-range number is reported but still used at the nearest limit: `volume = 1.5`
    // stores 1. A value that is no number returned earlier and leaves the field alone.
    const float clamped = std::clamp(*number, key.min, key.max);
    if (clamped != *number) {
        problems.push_back(Where(line) + "`" + line.key + "` lies outside " + std::to_string(key.min) +
                           " to " + std::to_string(key.max));
    }
    p.*key.field = clamped;
}

} // namespace

SfxParameters SfxParameters::Parse(std::string_view text, std::vector<std::string>& problems) {
    SfxParameters p;
    for (const SettingsText::Line& line : SettingsText::Parse(text, problems)) {
        if (line.key == "wave") {
            ReadWave(line, p, problems);
            continue;
        }
        if (line.key == "seed") {
            ReadSeed(line, p, problems);
            continue;
        }
        auto key = std::find_if(kNumberKeys.begin(), kNumberKeys.end(),
                                [&](const NumberKey& k) { return line.key == k.key; });
        if (key == kNumberKeys.end()) {
            problems.push_back(Where(line) + "unknown parameter `" + line.key + "`");
            continue;
        }
        ReadNumber(*key, line, p, problems);
    }
    return p;
}

} // namespace engine
