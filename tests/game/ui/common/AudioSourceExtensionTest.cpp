/*
 * Checks that sounds and music obey the player's settings and that music fades in. A NullMixer
 * stands in for the real one and lists the clips started and playing, so no audio device is
 * needed. PlayMusic takes a source and a host component: the source carries the volume, and the
 * fade lives only as long as the host. Tests step frames of 0.25 s and compare the volume with
 * FadeAfter, which counts the step taken inside the call itself.
 */
#include "engine/scene/SceneFixture.h"

#include "engine/app/LaunchOptions.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/backend_null_mixer.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/persistence/UserData.h"
#include "game/ui/common/AudioSourceExtension.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quorvale {
namespace {

class AudioSourceExtensionTest : public ::testing::Test {
protected:
    static constexpr float FRAME = 0.25f;

    void SetUp() override {
        // The settings live in the app's store; keep it out of the user's files.
        static testing::TemporaryDirectory directory;
        engine::LaunchOptions::Current().dataDirectory = directory.path().string();
        previousMixer_ = engine::AudioMixer::Install(std::make_unique<engine::NullMixer>());
        // The mixer is owned by AudioMixer, so this pointer is good only until TearDown installs
        // the previous one.
        mixer_ = static_cast<engine::NullMixer*>(&engine::AudioMixer::Current());
        app.Step();
    }

    void TearDown() override {
        // The time scale is global, and a test that pauses the game would otherwise freeze the
        // next one.
        engine::Time::SetTimeScale(1.0f);
        engine::AudioMixer::Install(std::move(previousMixer_));
    }

    engine::AudioSource& CreateSource(const char* clipName) {
        auto& source = app.scene().CreateGameObject(clipName).AddComponent<engine::AudioSource>();
        source.SetClip(std::make_shared<engine::AudioClip>(clipName, std::vector<int16_t>(44100, 1000)));
        return source;
    }

    // Any component can be the host. An AudioSource without a clip will do, as it has nothing to
    // play itself.
    engine::Component& CreateHost() {
        return app.scene().CreateGameObject("MenuManager").AddComponent<engine::AudioSource>();
    }

    static UserData& Settings(bool sounds, bool music) {
        UserData& data = UserData::Get();
        data.SetSounds(sounds);
        data.SetMusic(music);
        return data;
    }

    // The fade after `frames` steps of its curve, the first taken when it starts.
    static float FadeAfter(int frames) { return 0.75f * std::min(frames * FRAME / 2.0f, 1.0f); }

    engine::testing::HeadlessApp app{FRAME};
    engine::NullMixer* mixer_ = nullptr;

private:
    std::unique_ptr<engine::AudioMixer> previousMixer_;
};

TEST_F(AudioSourceExtensionTest, SoundsPlayOnlyWhileTheSettingIsOn) {
    engine::AudioSource& hit = CreateSource("hit");
    Settings(false, true);
    AudioSourceExtension::PlaySound(hit);
    EXPECT_FALSE(hit.isPlaying());
    EXPECT_TRUE(mixer_->startedClips().empty());

    Settings(true, true);
    AudioSourceExtension::PlaySound(hit);
    EXPECT_TRUE(hit.isPlaying());
    EXPECT_EQ(mixer_->startedClips(), std::vector<std::string>{"hit"});
}

TEST_F(AudioSourceExtensionTest, MusicStaysOffWhileTheSettingIsOff) {
    engine::AudioSource& music = CreateSource("menu");
    engine::Component& host = CreateHost();
    music.SetVolume(0.6f);
    Settings(true, false);

    AudioSourceExtension::PlayMusic(music, host);
    AudioSourceExtension::InterruptMusic(music, host);
    // Ten frames are 2.5 s, longer than a whole fade, so a fade started by mistake would have
    // changed the volume from 0.6.
    app.Step(10);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_FALSE(music.loop());
    EXPECT_FLOAT_EQ(music.volume(), 0.6f);
    EXPECT_TRUE(mixer_->startedClips().empty());
}

TEST_F(AudioSourceExtensionTest, MusicLoopsAndRisesFromSilenceOnGameTime) {
    engine::AudioSource& music = CreateSource("menu");
    engine::Component& host = CreateHost();
    // The volume set beforehand has no influence: the fade begins near silence and ends at 0.75,
    // not at 1.
    music.SetVolume(1.0f);
    Settings(true, true);

    AudioSourceExtension::PlayMusic(music, host);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(music.loop());
    // No frame has passed since PlayMusic, yet the first step is already in the volume, and the
    // mixer sees it too. A full-volume start is thereby ruled out.
    EXPECT_FLOAT_EQ(music.volume(), FadeAfter(1));
    ASSERT_EQ(mixer_->Playing().size(), 1u);
    EXPECT_FLOAT_EQ(mixer_->Playing()[0].volume, FadeAfter(1));

    app.Step(2);
    EXPECT_FLOAT_EQ(music.volume(), FadeAfter(3));

    engine::Time::SetTimeScale(0.0f);
    app.Step(20);
    EXPECT_FLOAT_EQ(music.volume(), FadeAfter(3)) << "a paused game holds the fade";

    engine::Time::SetTimeScale(1.0f);
    app.Step(2);
    EXPECT_FLOAT_EQ(music.volume(), FadeAfter(5));
    app.Step(10);
    EXPECT_FLOAT_EQ(music.volume(), 0.75f);
    EXPECT_TRUE(music.isPlaying());
}

// The start and one frame make two steps. Destroy still lets one more happen, so the volume stops
// at three steps, 0.28125, instead of reaching 0.75 during the ten frames.
TEST_F(AudioSourceExtensionTest, AFadeEndsWithItsHostAndTheMusicPlaysOn) {
    engine::AudioSource& music = CreateSource("menu");
    engine::Component& host = CreateHost();
    Settings(true, true);
    AudioSourceExtension::PlayMusic(music, host);
    app.Step();

    app.scene().Destroy(host.gameObject());
    app.Step(10);
    EXPECT_FLOAT_EQ(music.volume(), FadeAfter(3));
    EXPECT_TRUE(music.isPlaying());
}

// Here the host survives and its fade still has steps to go, so it has to notice that its source
// is gone.
TEST_F(AudioSourceExtensionTest, AFadeWhoseSourceGoesStopsQuietly) {
    engine::AudioSource& music = CreateSource("level");
    engine::Component& host = CreateHost();
    Settings(true, true);
    AudioSourceExtension::PlayMusic(music, host);

    app.scene().Destroy(music.gameObject());
    app.Step(10);
    EXPECT_TRUE(mixer_->Playing().empty());
}

TEST_F(AudioSourceExtensionTest, AnInterruptionStartsTheMusicAgainFromSilence) {
    engine::AudioSource& music = CreateSource("menu");
    engine::Component& host = CreateHost();
    Settings(true, true);

    AudioSourceExtension::InterruptMusic(music, host);
    EXPECT_TRUE(mixer_->startedClips().empty()) << "music that does not play is left alone";

    AudioSourceExtension::PlayMusic(music, host);
    // With the step at the start this makes 13, well past the eight of a full fade, so the drop
    // after the interruption is plain to see.
    app.Step(12);
    EXPECT_FLOAT_EQ(music.volume(), 0.75f);

    AudioSourceExtension::InterruptMusic(music, host);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FLOAT_EQ(music.volume(), FadeAfter(1));
    // The clip appears twice because an interruption starts it anew and does not merely lower its
    // volume.
    EXPECT_EQ(mixer_->startedClips(), (std::vector<std::string>{"menu", "menu"}));
    app.Step(2);
    EXPECT_FLOAT_EQ(music.volume(), FadeAfter(3));
}

} // namespace
} // namespace quorvale
