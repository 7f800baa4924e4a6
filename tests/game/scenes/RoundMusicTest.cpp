/*
 * Checks a round's music by installing a null mixer before the level opens and asking it what it
 * is playing. One test measures the loop's samples second by second; the others take the level
 * through pause, continue and game over, or switch the music off first, and count the mixer's
 * voices.
 */
#include "LevelSceneFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/backend_null_mixer.h"
#include "game/level/LevelAssets.h"
#include "game/ui/common/AudioSourceExtension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace quorvale {
namespace {

// The round's music through a mixer that shows what plays.
class RoundMusic : public LevelSceneFixture {
protected:
    RoundMusic() : LevelSceneFixture({1280, 720}) {
        auto mixer = std::make_unique<engine::NullMixer>();
        // The raw pointer is taken before Install receives ownership, so the tests can still query
        // the mixer; the one it replaces is kept for the destructor.
        mixer_ = mixer.get();
        previous_ = engine::AudioMixer::Install(std::move(mixer));
    }
    ~RoundMusic() override {
        // UserData is shared by the tests in a process and one of them switches the music off, so
        // it is switched on again here.
        UserData::Get().SetMusic(true);
        engine::AudioMixer::Install(std::move(previous_));
    }

    engine::AudioSource& Music() { return *LevelAssets::Get()->inGameMusicAudioSource.get(); }
    int MusicVoices() {
        int voices = 0;
        for (const engine::NullMixer::Sound& sound : mixer_->Playing()) {
            voices += sound.clipName == Music().clip()->name() ? 1 : 0;
        }
        return voices;
    }

    engine::NullMixer* mixer_ = nullptr;
    std::unique_ptr<engine::AudioMixer> previous_;
};

TEST_F(RoundMusic, TheLoopIsLongAndNoSecondOfItIsQuiet) {
    OpenLevel();
    const engine::AudioClipPtr& clip = Music().clip();
    ASSERT_TRUE(clip);
    EXPECT_NE(clip->name().find("round_theme"), std::string::npos);
    EXPECT_GE(clip->length(), 60.0);
    const auto& samples = clip->samples();
    const auto second = static_cast<size_t>(clip->sampleRate());
    // A remainder shorter than one full step at the end is not measured.
    for (size_t start = 0; start + second <= samples.size(); start += second) {
        double sum = 0.0;
        for (size_t i = start; i < start + second; ++i) {
            const double v = samples[i] / 32768.0;
            sum += v * v;
        }
        // Mean square in decibels relative to full scale: a steady 16384 gives 0.5 squared, 0.25,
        // about -6.02. A wholly silent second gives minus infinity and fails the lower bound.
        const double dbfs = 10.0 * std::log10(sum / static_cast<double>(second));
        EXPECT_GT(dbfs, -30.0) << "second " << start / second;
        EXPECT_LT(dbfs, -6.0) << "second " << start / second;
    }
}

TEST_F(RoundMusic, StartsWithTheRoundFadesInPausesRestartsAndStopsAtGameOver) {
    OpenLevel();
    EXPECT_EQ(MusicVoices(), 1);
    EXPECT_TRUE(Music().loop());
    EXPECT_LT(Music().volume(), 0.1f);
    Step(150);
    EXPECT_FLOAT_EQ(Music().volume(), AudioSourceExtension::MUSIC_VOLUME);

    LevelManager& level = *LevelManager::Get();
    level.PauseGame();
    EXPECT_FALSE(Music().isPlaying());
    Step(10);
    level.ContinueGame();
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_EQ(MusicVoices(), 1);
    Step();
    EXPECT_LT(Music().volume(), 0.1f) << "continuing fades the music in again";

    level.OnGameOver();
    EXPECT_EQ(MusicVoices(), 0);
}

TEST_F(RoundMusic, WithMusicSwitchedOffTheRoundIsSilentEvenAfterAPause) {
    UserData::Get().SetMusic(false);
    OpenLevel();
    EXPECT_EQ(MusicVoices(), 0);
    LevelManager::Get()->PauseGame();
    LevelManager::Get()->ContinueGame();
    Step();
    EXPECT_EQ(MusicVoices(), 0);
}

} // namespace
} // namespace quorvale
