/*
 * Renders sound parameters into 16-bit samples. Synthesize asks a Voice for several short steps
 * per output sample, averages them, then applies the envelope and volume. Each step moves the
 * pitch first, then the phase, and reads the wave at the new phase before filtering it. The Voice
 * carries its state from one call to the next, so steps must be taken in time order.
 */
#include "engine/audio/SfxSynthesizer.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr double kTwoPi = 6.283185307179586;
// Sub-samples per output sample, averaged, against the aliasing of the hard-edged waves.
constexpr int kOversampling = 8;
constexpr double kHighestFrequency = 20000.0;

// Gives the loudness at t seconds. It climbs from 0 to 1, jumps to 1 + punch, falls back to 1 over
// the sustain and then to 0 over the decay. With punch 1, the middle of the sustain gives 1.5. A
// stage of zero length is passed over before its division.
double Envelope(const SfxParameters& p, double t) {
    if (t < p.attack) {
        return t / p.attack;
    }
    t -= p.attack;
    if (t < p.sustain) {
        return 1.0 + p.punch * (1.0 - t / p.sustain);
    }
    t -= p.sustain;
    return p.decay > 0.0f ? std::max(0.0, 1.0 - t / p.decay) : 0.0;
}

// The moving parts of one sound; a repeat starts the pitch over, not the envelope.
class Voice {
public:
    // Keeps a reference to the parameters, so they must outlive the voice.
    explicit Voice(const SfxParameters& p)
        : p_(p), noise_(p.seed), lowPass_(p.lowPassCutoff), highPass_(p.highPassCutoff) {
        Restart();
        RefillNoise();
    }

    // One sub-sample; false once a falling slide has passed the lowest frequency.
    bool Next(double time, double dt, double& out) {
        if (p_.repeat > 0.0f && sinceRestart_ >= p_.repeat) {
            Restart();
        }
        // The flag makes the jump happen once per restart; without it the pitch would be
        // multiplied on every later step.
        if (!arpeggioDone_ && p_.arpeggioTime > 0.0f && sinceRestart_ >= p_.arpeggioTime) {
            frequency_ *= p_.arpeggioMultiplier;
            arpeggioDone_ = true;
        }
        // The slide is in octaves per second, so a steady slide of 1 doubles the pitch in one
        // second whatever the step size.
        slide_ += p_.deltaSlide * dt;
        frequency_ *= std::exp2(slide_ * dt);
        if (frequency_ < p_.minFrequency) {
            return false;
        }
        frequency_ = std::min(frequency_, kHighestFrequency);
        const double vibrato = 1.0 + p_.vibratoDepth * std::sin(kTwoPi * p_.vibratoSpeed * time);
        duty_ = std::clamp(duty_ + p_.dutySweep * dt, 0.0, 1.0);
        phase_ += frequency_ * vibrato * dt;
        if (phase_ >= 1.0) {
            // Keeps only the fraction, so the phase stays below 1 even if a step spans more than a
            // cycle. Noise draws new values at each wrap, which lets the pitch shape it.
            phase_ -= std::floor(phase_);
            if (p_.wave == Waveform::Noise) {
                RefillNoise();
            }
        }
        out = Filter(Wave(), dt);
        sinceRestart_ += dt;
        return true;
    }

private:
    void Restart() {
        frequency_ = p_.frequency;
        slide_ = p_.slide;
        duty_ = p_.duty;
        arpeggioDone_ = false;
        sinceRestart_ = 0.0;
    }

    void RefillNoise() {
        for (float& n : noiseBuffer_) {
            n = noise_.Range(-1.0f, 1.0f);
        }
    }

    double Wave() const {
        switch (p_.wave) {
        case Waveform::Square:
            // Limiting the duty keeps both levels in each cycle; at 0 or 1 the wave would be flat.
            return phase_ < std::clamp(duty_, 0.01, 0.99) ? 1.0 : -1.0;
        case Waveform::Saw:
            return 1.0 - 2.0 * phase_;
        case Waveform::Sine:
            return std::sin(kTwoPi * phase_);
        case Waveform::Triangle:
            return 4.0 * std::abs(phase_ - 0.5) - 1.0;
        case Waveform::Noise:
            return noiseBuffer_[std::min(static_cast<size_t>(phase_ * noiseBuffer_.size()),
                                         noiseBuffer_.size() - 1)];
        }
        return 0.0;
    }

    // One-pole filters: each state moves towards the input by a share that grows with the cutoff,
    // and the high pass subtracts its smoothed state. A cutoff of 0 switches a filter off, sweep
    // included. Restart leaves cutoffs and states alone, so sweeps run on through repeats.
    double Filter(double x, double dt) {
        if (p_.lowPassCutoff > 0.0f) {
            lowPass_ = std::clamp(lowPass_ * std::exp2(p_.lowPassSweep * dt), 1.0, 22050.0);
            lowPassState_ += (1.0 - std::exp(-kTwoPi * lowPass_ * dt)) * (x - lowPassState_);
            x = lowPassState_;
        }
        if (p_.highPassCutoff > 0.0f) {
            highPass_ = std::clamp(highPass_ * std::exp2(p_.highPassSweep * dt), 1.0, 22050.0);
            highPassState_ += (1.0 - std::exp(-kTwoPi * highPass_ * dt)) * (x - highPassState_);
            x -= highPassState_;
        }
        return x;
    }

    const SfxParameters& p_;
    Random noise_;
    std::array<float, 32> noiseBuffer_{};
    double phase_ = 0.0;
    double frequency_ = 0.0;
    double slide_ = 0.0;
    double duty_ = 0.5;
    double sinceRestart_ = 0.0;
    double lowPass_;
    double lowPassState_ = 0.0;
    double highPass_;
    double highPassState_ = 0.0;
    bool arpeggioDone_ = false;
};

} // namespace

std::shared_ptr<AudioClip> SfxSynthesizer::Synthesize(std::string name, const SfxParameters& p) {
    const int rate = AudioClip::kSampleRate;
    const double length = static_cast<double>(p.attack) + p.sustain + p.decay;
    // The lengths are floats; a rounding error must not add a sample.
    const auto count = static_cast<size_t>(std::ceil(length * rate - 1e-3));
    const double dt = 1.0 / (static_cast<double>(rate) * kOversampling);
    Voice voice(p);
    std::vector<int16_t> samples;
    samples.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        double sum = 0.0;
        for (int k = 0; k < kOversampling; ++k) {
            double sub = 0.0;
            if (!voice.Next(static_cast<double>(i * kOversampling + k) * dt, dt, sub)) {
                // The slide has ended the sound, so the clip is shorter than planned and the
                // unfinished sample is dropped.
                return std::make_shared<AudioClip>(std::move(name), std::move(samples));
            }
            sum += sub;
        }
        const double t = static_cast<double>(i) / rate;
        // The punch can lift the envelope above 1, so the product is clamped before it is scaled
        // to 16 bits.
        const double value = std::clamp(sum / kOversampling * Envelope(p, t) * p.volume, -1.0, 1.0);
        samples.push_back(static_cast<int16_t>(std::lround(value * 32767.0)));
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(samples));
}

} // namespace engine
