/*
 * Runs the SDL mixer in real playback time to check how voices start, pause, end and give way to
 * each other. SetUp builds a new mixer for each test, Tone supplies the clips, and the VoiceId
 * from Play is what later calls use. Clips of two seconds outlast the checks, so a silent voice
 * there was paused, stopped or replaced rather than finished.
 */
#include "engine/audio/backend_sdl_mixer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <stdexcept>

namespace engine {
namespace {

// SDL's dummy driver mixes in real time without a sound card, so these run anywhere.
class SdlMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the mixer is built, since SDL reads the driver name when audio is
        // initialised; the 1 overwrites a value already set.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        try {
            mixer = std::make_unique<SdlMixer>();
        } catch (const std::runtime_error& e) {
            GTEST_SKIP() << e.what();
        }
    }

    // A square wave with a 100-sample period: 50 samples at 8000, then 50 at -8000.
    static AudioClipPtr Tone(const std::string& name, double seconds) {
        std::vector<int16_t> samples(static_cast<size_t>(seconds * AudioClip::kSampleRate));
        for (size_t i = 0; i < samples.size(); ++i) {
            samples[i] = static_cast<int16_t>(i % 100 < 50 ? 8000 : -8000);
        }
        return std::make_shared<AudioClip>(name, std::move(samples));
    }

    std::unique_ptr<SdlMixer> mixer;
};

TEST_F(SdlMixerTest, ManyShortSoundsPlayTogether) {
    std::vector<VoiceId> voices;
    for (int i = 0; i < 48; ++i) {
        voices.push_back(mixer->Play(Tone("burst", 2.0), 0.5f, false));
    }
    for (VoiceId v : voices) {
        EXPECT_TRUE(mixer->IsPlaying(v));
    }
}

TEST_F(SdlMixerTest, PauseStopAndAClipReleasedWhilePlaying) {
    auto clip = Tone("tone", 2.0);
    VoiceId voice = mixer->Play(clip, 1.0f, true);
    // The voice keeps the clip's samples alive after its owner lets go.
    clip.reset();
    ASSERT_TRUE(mixer->IsPlaying(voice));
    SDL_Delay(30);
    mixer->Pause(voice);
    EXPECT_FALSE(mixer->IsPlaying(voice));
    mixer->Stop(voice);
    EXPECT_FALSE(mixer->IsPlaying(voice));
    EXPECT_FALSE(mixer->IsPlaying(VoiceId{}));
}

TEST_F(SdlMixerTest, AFullMixerGivesUpTheOldestSoundThatDoesNotLoop) {
    VoiceId music = mixer->Play(Tone("music", 2.0), 1.0f, true);
    VoiceId oldest = mixer->Play(Tone("first", 2.0), 1.0f, false);
    // Starts at 2 because music and oldest hold two channels, so the fillers take the last free
    // one and the next Play has to evict.
    for (int i = 2; i < SdlMixer::kChannels; ++i) {
        mixer->Play(Tone("filler", 2.0), 1.0f, false);
    }
    VoiceId newest = mixer->Play(Tone("newest", 2.0), 1.0f, false);
    EXPECT_TRUE(mixer->IsPlaying(newest));
    EXPECT_TRUE(mixer->IsPlaying(music));
    EXPECT_FALSE(mixer->IsPlaying(oldest));
}

TEST_F(SdlMixerTest, ANonLoopingClipEnds) {
    VoiceId voice = mixer->Play(Tone("blip", 0.02), 1.0f, false);
    // Leaves as soon as the voice ends; 200 waits of 5 ms allow about a second for a 0.02 s clip.
    for (int i = 0; i < 200 && mixer->IsPlaying(voice); ++i) {
        SDL_Delay(5);
    }
    EXPECT_FALSE(mixer->IsPlaying(voice));
}

} // namespace
} // namespace engine
