/*
 * Checks playback by asking both the source and a NullMixer installed in place of the current
 * mixer. The fixture gives each test a speaker with a half-second clip and an app with frames of
 * 0.05 s, so ten frames play the clip to its end. Tests start a sound, step frames and then read
 * whether it is playing, where it stands or what was started.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/backend_null_mixer.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

AudioClipPtr SilentClip(const std::string& name, double seconds) {
    // The samples are zero-initialised, at 44100 per second: 0.5 s makes 22050 of them.
    return std::make_shared<AudioClip>(name, std::vector<int16_t>(static_cast<size_t>(seconds * 44100)));
}

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        auto owned = std::make_unique<NullMixer>();
        // Install takes over the ownership, so a plain pointer is kept for the tests to read.
        mixer = owned.get();
        previous = AudioMixer::Install(std::move(owned));
        source = &app.scene().CreateGameObject("Speaker").AddComponent<AudioSource>();
        source->SetClip(SilentClip("half", 0.5));
    }
    // This body runs before the members are destroyed, so the app still exists when the earlier
    // mixer returns.
    ~AudioSourceTest() override { AudioMixer::Install(std::move(previous)); }

    testing::HeadlessApp app{0.05f};
    NullMixer* mixer = nullptr;
    std::unique_ptr<AudioMixer> previous;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlayingLastsTheClipsLengthOfRealTime) {
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    app.Step(9);
    EXPECT_TRUE(source->isPlaying());
    // Sound runs on real time: a paused game does not hold it.
    Time::SetTimeScale(0.0f);
    app.Step(1);
    EXPECT_FALSE(source->isPlaying());
    // Set back before the ASSERT, which leaves the test at once when it fails.
    Time::SetTimeScale(1.0f);
    ASSERT_TRUE(mixer->Playing().empty());
}

TEST_F(AudioSourceTest, PausePlayAgainAndStop) {
    source->Play();
    app.Step(4);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    app.Step(20);
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    ASSERT_EQ(mixer->Playing().size(), 1u);
    EXPECT_DOUBLE_EQ(mixer->Playing()[0].position, 0.0)
        << "Play starts from the beginning, also after a pause";
    app.Step(4);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(mixer->Playing().empty());
}

TEST_F(AudioSourceTest, PlayingAgainRestartsInsteadOfAddingASecondSound) {
    source->Play();
    app.Step(8);
    source->Play();
    // In all 0.8 s have gone by, so without the restart the clip would be over.
    app.Step(8);
    EXPECT_TRUE(source->isPlaying()) << "the restart began 0.4 s ago, in a 0.5 s clip";
    ASSERT_EQ(mixer->Playing().size(), 1u);
    EXPECT_NEAR(mixer->Playing()[0].position, 0.4, 1e-6);
    EXPECT_EQ(mixer->startedClips(), (std::vector<std::string>{"half", "half"}));
}

TEST_F(AudioSourceTest, TheMixerRemembersOnlyTheLatestStartsButCountsThemAll) {
    const AudioClipPtr shortClip = SilentClip("tick", 0.01);
    for (int i = 0; i < 10000; ++i) {
        // The last start has its own name, which shows that the shortened list keeps the newest
        // starts and ends with the latest.
        source->SetClip(i == 9999 ? SilentClip("last", 0.01) : shortClip);
        source->Play();
    }
    EXPECT_EQ(mixer->startCount(), 10000u);
    const std::vector<std::string> recent = mixer->startedClips();
    ASSERT_EQ(recent.size(), NullMixer::kRecentStarts);
    EXPECT_EQ(recent.front(), "tick");
    EXPECT_EQ(recent.back(), "last");
}

TEST_F(AudioSourceTest, LoopingKeepsPlayingAndVolumeReachesTheRunningSound) {
    source->SetLoop(true);
    source->SetVolume(0.25f);
    source->Play();
    // 1.25 s is two and a half rounds of the clip, which leaves the position at 0.25.
    app.Step(25);
    ASSERT_TRUE(source->isPlaying());
    ASSERT_EQ(mixer->Playing().size(), 1u);
    EXPECT_NEAR(mixer->Playing()[0].position, 0.25, 1e-6);
    EXPECT_TRUE(mixer->Playing()[0].loop);

    // Above the range, so it is limited to 1, and the running sound follows without a step.
    source->SetVolume(3.0f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    EXPECT_FLOAT_EQ(mixer->Playing()[0].volume, 1.0f);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingTheSourceSilencesIt) {
    // Looped, so the sound cannot end by itself and the silence has to come from the disabling.
    source->SetLoop(true);
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    {
        LogCapture log;
        source->Play();
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "disabled"));
    }
    EXPECT_FALSE(source->isPlaying());

    source->SetEnabled(true);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    app.scene().Destroy(source->gameObject());
    app.Step(1);
    // Only the mixer is asked here, as the source went with its object.
    EXPECT_TRUE(mixer->Playing().empty());
}

TEST_F(AudioSourceTest, ManySourcesPlayAtOnce) {
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 40; ++i) {
        auto& s = app.scene().CreateGameObject("Voice").AddComponent<AudioSource>();
        s.SetClip(SilentClip("short" + std::to_string(i), 0.2));
        s.Play();
        sources.push_back(&s);
    }
    app.Step(1);
    EXPECT_EQ(mixer->Playing().size(), 40u);
    // Five frames make 0.25 s, more than the 0.2 s of each clip.
    app.Step(4);
    for (AudioSource* s : sources) {
        EXPECT_FALSE(s->isPlaying());
    }
}

TEST_F(AudioSourceTest, ASourceWithoutAClipWarnsAndStaysSilent) {
    source->SetClip(nullptr);
    LogCapture log;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no clip"));
}

} // namespace
} // namespace engine
