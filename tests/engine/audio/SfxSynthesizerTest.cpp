/*
 * Checks sound effects from parameter text to finished samples. Read parses text that must be free
 * of problems, SfxSynthesizer::Synthesize renders it, and the tests measure the result by sample
 * count, by zero crossings for pitch and by peak level for the envelope. Sample positions assume
 * 44100 samples per second, so 22050 marks half a second. The last test loads .sfx files through
 * Resources, with the root set before and reset after.
 */
#include "engine/audio/SfxSynthesizer.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace engine {
namespace {

SfxParameters Read(const std::string& text) {
    std::vector<std::string> problems;
    SfxParameters p = SfxParameters::Parse(text, problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    return p;
}

// Counts sign changes between neighbours in [from, to), zero counting as positive. A plain tone
// crosses twice per cycle, so crossings per second are twice its frequency.
int ZeroCrossings(const std::vector<int16_t>& s, size_t from, size_t to) {
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i) {
        crossings += (s[i - 1] < 0) != (s[i] < 0);
    }
    return crossings;
}

TEST(SfxParameters, ReadsEveryKeyAndReportsWhatItCannotUse) {
    std::vector<std::string> problems;
    SfxParameters p = SfxParameters::Parse("wave = saw  # comment\n"
                                           "\n"
                                           "frequency = 880\r\n"
                                           "slide = -2.5\n"
                                           "seed = 4000000000\n"
                                           "volume = 7\n"
                                           "decay = soon\n"
                                           "colour = red\n"
                                           "wave = organ\n"
                                           "just words\n",
                                           problems);
    EXPECT_EQ(p.wave, Waveform::Saw);
    EXPECT_FLOAT_EQ(p.frequency, 880.0f);
    EXPECT_FLOAT_EQ(p.slide, -2.5f);
    EXPECT_EQ(p.seed, 4000000000u);
    EXPECT_FLOAT_EQ(p.volume, 1.0f) << "out of range is clamped";
    EXPECT_FLOAT_EQ(p.decay, SfxParameters{}.decay) << "not a number keeps the default";
    EXPECT_EQ(problems.size(), 5u);
    for (const char* expected : {"line 6", "line 7", "colour", "organ", "line 10"}) {
        EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
            return p.find(expected) != std::string::npos;
        })) << expected;
    }
}

TEST(SfxSynthesizer, TheSameParametersGiveTheSameSamples) {
    const SfxParameters p =
        Read("wave = noise\nsustain = 0.1\ndecay = 0.1\nslide = -3\nvibrato_depth = 0.2\n"
             "vibrato_speed = 9\nlow_pass_cutoff = 3000\nhigh_pass_cutoff = 100\nseed = 5\n");
    auto a = SfxSynthesizer::Synthesize("a", p);
    auto b = SfxSynthesizer::Synthesize("b", p);
    EXPECT_EQ(a->samples(), b->samples());

    SfxParameters otherSeed = p;
    otherSeed.seed = 6;
    EXPECT_NE(a->samples(), SfxSynthesizer::Synthesize("c", otherSeed)->samples());
}

TEST(SfxSynthesizer, LengthFollowsTheEnvelopeOrEndsAtTheLowestFrequency) {
    auto full = SfxSynthesizer::Synthesize("full", Read("attack = 0.05\nsustain = 0.1\ndecay = 0.25\n"));
    EXPECT_EQ(full->samples().size(), 17640u);
    EXPECT_NEAR(full->length(), 0.4, 1e-4);

    // Falling one octave per 0.1 s from 800 Hz passes 200 Hz after 0.2 s.
    auto falling = SfxSynthesizer::Synthesize("falling", Read("sustain = 1\ndecay = 0\nfrequency = 800\n"
                                                              "slide = -10\nmin_frequency = 200\n"));
    // Two octaves at ten per second take 0.2 s, which cuts off the one-second sustain.
    EXPECT_NEAR(falling->length(), 0.2, 0.001);
}

TEST(SfxSynthesizer, PitchSlideArpeggioAndRepeatShapeTheWave) {
    // A sine of 441 Hz crosses zero 882 times a second.
    auto steady =
        SfxSynthesizer::Synthesize("steady", Read("wave = sine\nsustain = 1\ndecay = 0\nfrequency = 441\n"));
    EXPECT_NEAR(ZeroCrossings(steady->samples(), 0, 44100), 882, 2);

    auto arpeggio = SfxSynthesizer::Synthesize(
        "arpeggio", Read("wave = sine\nsustain = 1\ndecay = 0\nfrequency = 441\narpeggio_multiplier = 2\n"
                         "arpeggio_time = 0.5\n"));
    // Half a second at 441 Hz gives 441 crossings; after 0.5 s the pitch doubles to 882 Hz and the
    // same span gives 882.
    EXPECT_NEAR(ZeroCrossings(arpeggio->samples(), 0, 22050), 441, 2);
    EXPECT_NEAR(ZeroCrossings(arpeggio->samples(), 22050, 44100), 882, 2);

    auto repeated = SfxSynthesizer::Synthesize(
        "repeated", Read("wave = sine\nsustain = 1\ndecay = 0\nfrequency = 200\nslide = 2\nrepeat = 0.5\n"));
    // The pitch climbs from 200 to 400 Hz in 0.5 s and then starts over, so both halves match.
    EXPECT_NEAR(ZeroCrossings(repeated->samples(), 0, 22050),
                ZeroCrossings(repeated->samples(), 22050, 44100), 2);
    // Within one climb the first quarter second has about 120 crossings and the second about 169,
    // so the margin of 40 shows that the slide is at work.
    EXPECT_GT(ZeroCrossings(repeated->samples(), 11025, 22050),
              ZeroCrossings(repeated->samples(), 0, 11025) + 40);
}

TEST(SfxSynthesizer, EnvelopeRisesPunchesAndFalls) {
    auto clip =
        SfxSynthesizer::Synthesize("env", Read("wave = square\nvolume = 0.4\nattack = 0.1\nsustain = 0.1\n"
                                               "punch = 1\ndecay = 0.1\nfrequency = 1000\n"));
    // Largest absolute sample in a time span, scaled so that full range is 1. The spans used cover
    // about five cycles or more of the 1000 Hz wave, so they include its high and low parts.
    auto peak = [&](double from, double to) {
        int most = 0;
        for (size_t i = static_cast<size_t>(from * 44100); i < static_cast<size_t>(to * 44100); ++i) {
            most = std::max(most, std::abs(static_cast<int>(clip->samples()[i])));
        }
        return most / 32767.0;
    };
    EXPECT_LT(peak(0.0, 0.01), 0.05);
    EXPECT_NEAR(peak(0.1, 0.11), 0.8, 0.05) << "punch 1 doubles the loudness at the start of the sustain";
    EXPECT_NEAR(peak(0.19, 0.2), 0.4, 0.05);
    EXPECT_LT(peak(0.295, 0.3), 0.03);
}

TEST(SfxSynthesizer, EveryExampleSoundLoadsByAssetPathWithoutWarnings) {
    Resources::SetRoot(std::filesystem::path(QUORVALE_SOURCE_DIR) / "assets");
    int sounds = 0;
    // The folder is listed as "sounds" but the asset path says "Sounds/", so loading also has to
    // cope with the difference in case.
    for (const auto& entry : std::filesystem::directory_iterator(Resources::roots().front() / "sounds")) {
        if (entry.path().extension() != ".sfx") {
            continue;
        }
        LogCapture log;
        const std::string assetPath = "Sounds/" + entry.path().stem().string();
        std::shared_ptr<AudioClip> clip = Resources::Load<AudioClip>(assetPath);
        ASSERT_TRUE(clip) << assetPath;
        EXPECT_GT(clip->length(), 0.02) << assetPath;
        EXPECT_LT(clip->length(), 2.0) << assetPath << " should be short and punchy";
        EXPECT_TRUE(log.entries().empty()) << assetPath << ": " << log.entries().front().message;
        ++sounds;
    }
    // Keeps the test from passing on an empty folder, where the loop checks nothing.
    EXPECT_GE(sounds, 5);
    Resources::SetRoot({});
}

} // namespace
} // namespace engine
