/*
 * Checks that music text becomes timed notes and that those notes render to a seamless loop. Text
 * goes through Read into a MusicPattern, whose per-channel notes are inspected directly or passed
 * to MusicSequencer::Render, and Loudness then measures step ranges of the clip. The asset test
 * sets the Resources root before loading and resets it at the end.
 */
#include "engine/audio/MusicSequencer.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine {
namespace {

// Without problemsOut a parse problem fails the calling test; with it the test judges the problems
// itself.
MusicPattern Read(const std::string& text, std::vector<std::string>* problemsOut = nullptr) {
    std::vector<std::string> problems;
    MusicPattern p = MusicPattern::Parse(text, problems);
    if (problemsOut != nullptr) {
        *problemsOut = problems;
    } else {
        EXPECT_TRUE(problems.empty()) << problems.front();
    }
    return p;
}

// Mean absolute sample value over [from, to), which must not be empty because its length is the
// divisor.
double Loudness(const AudioClip& clip, size_t from, size_t to) {
    double sum = 0.0;
    for (size_t i = from; i < to; ++i) {
        sum += std::abs(static_cast<double>(clip.samples()[i]));
    }
    return sum / static_cast<double>(to - from);
}

TEST(MusicPattern, NotesHoldsRestsBarsAndLinesJoined) {
    MusicPattern p = Read("tempo = 150\nsquare = A4 - - . | C#5\nsquare = Bb3 .\nnoise = x o . . . . .\n");
    EXPECT_FLOAT_EQ(p.tempo, 150.0f);
    // A4 is held over steps 1 and 2, step 3 rests, C#5 is step 4 and the bar takes no step; the
    // second line adds Bb3 at 5 and a rest at 6.
    EXPECT_EQ(p.steps, 7);
    const auto& square = p.notes[static_cast<size_t>(MusicChannel::Square)];
    ASSERT_EQ(square.size(), 3u);
    EXPECT_EQ(square[0].startStep, 0);
    EXPECT_EQ(square[0].steps, 3);
    EXPECT_NEAR(square[0].frequency, 440.0f, 0.01f);
    EXPECT_EQ(square[1].startStep, 4);
    EXPECT_NEAR(square[1].frequency, 554.37f, 0.01f);
    EXPECT_NEAR(square[2].frequency, 233.08f, 0.01f);
    EXPECT_TRUE(p.notes[static_cast<size_t>(MusicChannel::Triangle)].empty());
}

TEST(MusicPattern, AShortChannelRepeatsWhenItDividesTheLoopAndIsSilentOtherwise) {
    MusicPattern p = Read("triangle = C3 . . . . . . .\nnoise = x .\n");
    EXPECT_EQ(p.notes[static_cast<size_t>(MusicChannel::Noise)].size(), 4u);

    std::vector<std::string> problems;
    // Three steps do not divide eight, so the single hit is not repeated, whereas the two steps
    // above gave 8 / 2 = 4 hits.
    MusicPattern uneven = Read("triangle = C3 . . . . . . .\nnoise = x . .\n", &problems);
    EXPECT_EQ(uneven.notes[static_cast<size_t>(MusicChannel::Noise)].size(), 1u);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("noise"), std::string::npos);
}

TEST(MusicPattern, BadNotesAndSettingsAreReportedAndLeftOut) {
    std::vector<std::string> problems;
    MusicPattern p = Read("tempo = 9000\nswing = 3\nsquare = H4 C9 x A4\nnoise = A4 x . .\n", &problems);
    EXPECT_FLOAT_EQ(p.tempo, 120.0f);
    EXPECT_EQ(p.notes[static_cast<size_t>(MusicChannel::Square)].size(), 1u);
    EXPECT_EQ(p.notes[static_cast<size_t>(MusicChannel::Noise)].size(), 1u);
    // One each for the tempo, the unknown swing, H4, C9, the x on square and the A4 on noise.
    EXPECT_EQ(problems.size(), 6u);
}

TEST(MusicSequencer, TheClipIsExactlyTheLoopAndDeterministic) {
    const MusicPattern p = Read("tempo = 120\nsteps_per_beat = 4\nsquare = C5 E5 G5 -\ntriangle = C3 - - -\n"
                                "noise = x . o .\n");
    auto a = MusicSequencer::Render("a", p);
    // 44100 * 60 / (120 * 4) is 5512.5, rounded up to whole samples so that each step has the same
    // length.
    EXPECT_EQ(MusicSequencer::SamplesPerStep(p), 5513);
    EXPECT_EQ(a->samples().size(), 4u * 5513u);
    EXPECT_EQ(a->samples(), MusicSequencer::Render("b", p)->samples());
}

TEST(MusicSequencer, ANoteRingingPastTheEndCarriesOnAtTheStart) {
    const MusicPattern last = Read("square = . . . C5\n");
    auto clip = MusicSequencer::Render("tail", last);
    const size_t step = static_cast<size_t>(MusicSequencer::SamplesPerStep(last));
    EXPECT_GT(Loudness(*clip, 0, 200), 1000.0) << "the release of the last note wraps round";
    // The tail has died away before step 1, and the note itself begins at step 3, so steps 1 and 2
    // are exactly silent.
    EXPECT_EQ(Loudness(*clip, step, 3 * step), 0.0);

    const MusicPattern first = Read("square = C5 . . .\n");
    auto plain = MusicSequencer::Render("plain", first);
    EXPECT_EQ(Loudness(*plain, 3 * step, 4 * step), 0.0) << "nothing wraps when nothing rings past the end";
}

TEST(MusicSequencer, TheExampleLoopLoadsByAssetPath) {
    Resources::SetRoot(std::filesystem::path(QUORVALE_SOURCE_DIR) / "assets");
    LogCapture log;
    std::shared_ptr<AudioClip> clip = Resources::Load<AudioClip>("Music/example_loop");
    ASSERT_TRUE(clip);
    EXPECT_TRUE(log.entries().empty()) << log.entries().front().message;
    // 64 sixteenth steps at 132 beats per minute.
    EXPECT_NEAR(clip->length(), 64 * 60.0 / (132 * 4), 0.01);
    EXPECT_GT(Loudness(*clip, 0, clip->samples().size()), 500.0);
    Resources::SetRoot({});
}

} // namespace
} // namespace engine
