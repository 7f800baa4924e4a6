/*
 * Checks the random generators and the log capture. Random gives a repeatable sequence per seed,
 * while the static process seed feeds NextSeed, and a SceneRandom takes its own seed from that
 * same sequence when it first draws. The process state is shared, so the tests that depend on it
 * call SetProcessSeed before drawing seeds. The log test checks how one sink nests inside another.
 */
#include "engine/core/Random.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace engine {
namespace {

TEST(Random, SameSeedSameSequenceAndDrawsStayInRange) {
    Random a(7);
    Random b(7);
    Random c(8);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        int x = a.Next(10);
        EXPECT_EQ(x, b.Next(10));
        differs |= x != c.Next(10);
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 10);
        float f = a.Range(-2.0f, 3.0f);
        // b makes the same draws as a and drops the results, which keeps the two sequences in step
        // for the next comparison.
        b.Range(-2.0f, 3.0f);
        EXPECT_GE(f, -2.0f);
        EXPECT_LE(f, 3.0f);
        int r = a.Range(5, 8);
        b.Range(5, 8);
        EXPECT_GE(r, 5);
        EXPECT_LT(r, 8);
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(a.Next(0), 0);
    EXPECT_EQ(a.Range(4, 4), 4);
}

TEST(Random, EveryValueOfASmallRangeComesUp) {
    Random r(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(r.Next(5));
    }
    EXPECT_EQ(seen.size(), 5u);
}

TEST(Random, ProcessSeedMakesTheSeedsOfNewGeneratorsRepeatable) {
    Random::SetProcessSeed(99);
    uint64_t first = Random::NextSeed();
    uint64_t second = Random::NextSeed();
    Random::SetProcessSeed(99);
    EXPECT_EQ(Random::NextSeed(), first);
    EXPECT_EQ(Random::NextSeed(), second);
    EXPECT_NE(first, second);
    EXPECT_EQ(Random::ProcessSeed(), 99u);
}

// A shared generator follows the run and the scene: the same seed repeats its draws whatever came
// before in the process, and a new scene draws anew. It takes its seed at its first draw, so the
// generators made before that keep the seeds they had.
TEST(SceneRandom, TakesANewSeedAtItsFirstDrawAfterEachSceneOrRunStart) {
    Random::SetProcessSeed(5);
    const uint64_t earlier = Random::NextSeed();
    // The second seed of the run: each run below uses up the first through NextSeed, so the first
    // draw of shared takes this one.
    const uint64_t firstDraw = Random::NextSeed();

    // Lives through both runs, so the second one also proves that SetProcessSeed makes an already
    // seeded generator take a new seed.
    SceneRandom shared;
    std::vector<uint32_t> runs[2];
    for (std::vector<uint32_t>& draws : runs) {
        Random::SetProcessSeed(5);
        EXPECT_EQ(Random::NextSeed(), earlier);
        draws.push_back(shared.get().NextUInt());
        draws.push_back(shared.get().NextUInt());
        Random::BeginScene();
        draws.push_back(shared.get().NextUInt());
    }
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_EQ(runs[0][0], Random(firstDraw).NextUInt());
    EXPECT_NE(runs[0][2], runs[0][0]);
}

TEST(Log, CaptureSeesMessagesWithTheirLevelAndRestoresTheSink) {
    std::vector<std::string> outer;
    Log::Sink previous = Log::SetSink([&](LogLevel, std::string_view m) { outer.emplace_back(m); });
    {
        LogCapture capture;
        Log::Warning("No tile data defined for id: 77");
        Log::Info("hello");
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "id: 77"));
        EXPECT_FALSE(capture.Contains(LogLevel::Error, "id: 77"));
        EXPECT_EQ(capture.entries().size(), 2u);
    }
    // The capture has gone out of scope, so messages reach the outer sink again; the two logged
    // inside never did.
    Log::Error("after");
    // Needed before outer goes away, because the sink holds it by reference.
    Log::SetSink(std::move(previous));
    EXPECT_EQ(outer, std::vector<std::string>{"after"});
}

} // namespace
} // namespace engine
