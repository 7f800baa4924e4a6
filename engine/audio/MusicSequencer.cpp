/*
 * Renders a pattern into one block of samples that loops without a seam. Render sizes a mix of
 * doubles from the step length, and each note is added on top of what is there, wrapping past the
 * end so that its tail sounds over the loop's start. Scaling, clamping and rounding to 16 bits
 * wait until the last note is in.
 */
#include "engine/audio/MusicSequencer.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Both times are in seconds; the ramps avoid the click of a sudden jump in level.
constexpr double kAttack = 0.004;
constexpr double kRelease = 0.03;
// A square note fades a little after its start, which makes a melody easier on the ear.
constexpr double kSquareFade = 0.4;
constexpr double kSquareFadeTime = 0.15;

double Wave(MusicChannel channel, double phase, double duty) {
    if (channel == MusicChannel::Square) {
        return phase < duty ? 1.0 : -1.0;
    }
    return 4.0 * std::abs(phase - 0.5) - 1.0;
}

void AddTone(MusicChannel channel, const MusicNote& note, const MusicPattern& p, int stepSamples,
             std::vector<double>& mix) {
    const double rate = AudioClip::kSampleRate;
    const size_t loop = mix.size();
    const auto held = static_cast<size_t>(note.steps) * static_cast<size_t>(stepSamples);
    const auto release = static_cast<size_t>(kRelease * rate);
    const size_t start = static_cast<size_t>(note.startStep) * static_cast<size_t>(stepSamples);
    const double volume = p.channelVolume[static_cast<size_t>(channel)];
    double phase = 0.0;
    double level = 0.0;
    for (size_t i = 0; i < held + release; ++i) {
        const double t = static_cast<double>(i) / rate;
        if (i < held) {
            // The level is no longer updated once the release begins, so the fade starts from
            // where the note had got to.
            level = std::min(1.0, t / kAttack);
            if (channel == MusicChannel::Square) {
                level *= 1.0 - kSquareFade * (1.0 - std::exp(-t / kSquareFadeTime));
            }
        }
        const double fade =
            i < held ? 1.0 : 1.0 - static_cast<double>(i - held) / static_cast<double>(release);
        mix[(start + i) % loop] += Wave(channel, phase, p.squareDuty) * level * fade * volume;
        phase += note.frequency / rate;
        // Wave expects a phase below 1, so whole periods are taken off.
        phase -= std::floor(phase);
    }
}

void AddHit(const MusicNote& note, const MusicPattern& p, int stepSamples, Random& noise,
            std::vector<double>& mix) {
    const double rate = AudioClip::kSampleRate;
    const bool isShort = note.hit == MusicNote::Hit::Short;
    const double decay = isShort ? 0.03 : 0.09;
    // Holding each random value for a few samples lowers the noise's pitch: a snare, not a hi-hat.
    const int hold = isShort ? 1 : 3;
    // After five decay times the hit is below 1 percent of its start, so little is cut off.
    const auto length = static_cast<size_t>(decay * 5.0 * rate);
    const size_t loop = mix.size();
    const size_t start = static_cast<size_t>(note.startStep) * static_cast<size_t>(stepSamples);
    const double volume = p.channelVolume[static_cast<size_t>(MusicChannel::Noise)];
    double value = 0.0;
    for (size_t i = 0; i < length; ++i) {
        if (i % static_cast<size_t>(hold) == 0) {
            value = noise.Range(-1.0f, 1.0f);
        }
        const double t = static_cast<double>(i) / rate;
        mix[(start + i) % loop] += value * std::exp(-t / decay) * volume;
    }
}

} // namespace

// Tempo 120 with 4 steps per beat is 8 steps a second: 44100 / 8 = 5512.5, rounded to 5513.
int MusicSequencer::SamplesPerStep(const MusicPattern& pattern) {
    const double stepsPerSecond = pattern.tempo / 60.0 * pattern.stepsPerBeat;
    return std::max(1, static_cast<int>(std::lround(AudioClip::kSampleRate / stepsPerSecond)));
}

std::shared_ptr<AudioClip> MusicSequencer::Render(std::string name, const MusicPattern& pattern) {
    const int stepSamples = SamplesPerStep(pattern);
    std::vector<double> mix(static_cast<size_t>(pattern.steps) * static_cast<size_t>(stepSamples), 0.0);
    // Without steps the clip stays empty, and no note can take a remainder by zero.
    if (!mix.empty()) {
        // All hits draw from one generator in turn, so changing one hit's length also changes the
        // noise of those after it.
        Random noise(pattern.seed);
        for (size_t c = 0; c < kMusicChannelCount; ++c) {
            const auto channel = static_cast<MusicChannel>(c);
            for (const MusicNote& note : pattern.notes[c]) {
                if (channel == MusicChannel::Noise) {
                    AddHit(note, pattern, stepSamples, noise, mix);
                } else {
                    AddTone(channel, note, pattern, stepSamples, mix);
                }
            }
        }
    }
    std::vector<int16_t> samples(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) {
        // Overlapping notes can add up to more than 1. Clamping flattens such peaks, which would
        // otherwise not fit into 16 bits.
        const double value = std::clamp(mix[i] * pattern.volume, -1.0, 1.0);
        samples[i] = static_cast<int16_t>(std::lround(value * 32767.0));
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(samples));
}

} // namespace engine
