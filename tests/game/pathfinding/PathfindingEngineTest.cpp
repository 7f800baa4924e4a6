/*
 * Checks the contract of the pathfinding engine's request queue: which thread answers, what a full
 * queue does, and what Stop finishes, drops and releases. Requests carry a shared grid, two points
 * and a callback; they may be queued before Start, and the worker then answers them by calling
 * back. The engine is static and shared by the tests, so each begins and ends with it stopped.
 * Callbacks write into locals of the test, which is why results cross threads through atomics or a
 * mutex and are awaited with a time limit.
 */
#include "game/pathfinding/PathfindingEngine.h"
#include "PathfindingTestGrids.h"
#include "engine/core/Log.h"
#include "game/core/Features.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

namespace quorvale {
namespace {

using namespace std::chrono_literals;

// Polls on the calling thread about once a millisecond and gives up after 10 seconds, so a lost
// answer fails the test instead of hanging it. The condition reads what the worker writes and must
// therefore use atomics or a lock.
bool WaitUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

class PathfindingEngineTest : public ::testing::Test {
protected:
    void SetUp() override { PathfindingEngine::Stop(); }
    // Stopping here ends the worker and empties the queue before the next test; the preset is
    // restored because one test switches to debug.
    void TearDown() override {
        PathfindingEngine::Stop();
        Features::SetActive(Features::RELEASE);
    }

    std::shared_ptr<const Grid> grid_ = std::make_shared<const Grid>(testing::MakeGrid(10, 10));
};

TEST_F(PathfindingEngineTest, AnswersOnTheWorkerThread) {
    PathfindingEngine::Start();
    std::mutex mutex;
    Vec2List answer;
    std::thread::id answeredOn;
    std::atomic<bool> answered = false;
    // The path leaves out the start cell and includes the goal, so going from (3, 3) to (6, 3)
    // gives three cells. `answered` is set last, once path and thread id are in place.
    EXPECT_TRUE(PathfindingEngine::EnqueueTask(grid_, {3, 3}, {6, 3}, [&](Vec2List path) {
        std::lock_guard lock(mutex);
        answer = std::move(path);
        answeredOn = std::this_thread::get_id();
        answered = true;
    }));
    ASSERT_TRUE(WaitUntil([&] { return answered.load(); }));
    std::lock_guard lock(mutex);
    EXPECT_EQ(answer, (Vec2List{{4, 3}, {5, 3}, {6, 3}}));
    EXPECT_NE(answeredOn, std::this_thread::get_id());
}

// Nothing is awaited and no lock is needed, because the callback has run by the time EnqueueTask
// returns. The inline setting is global and not reset by TearDown, so the test switches it off
// itself.
TEST_F(PathfindingEngineTest, InlineAnswersComeOnTheCallersThreadBeforeTheRequestReturns) {
    PathfindingEngine::SetAnswersInline(true);
    PathfindingEngine::Start();
    Vec2List answer;
    std::thread::id answeredOn;
    EXPECT_TRUE(PathfindingEngine::EnqueueTask(grid_, {3, 3}, {6, 3}, [&](Vec2List path) {
        answer = std::move(path);
        answeredOn = std::this_thread::get_id();
    }));
    PathfindingEngine::Stop();
    PathfindingEngine::SetAnswersInline(false);
    EXPECT_EQ(answer, (Vec2List{{4, 3}, {5, 3}, {6, 3}}));
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
}

// Answers are remembered per grid and goal; whatever is asked in whatever order, each must be the
// search's own.
TEST_F(PathfindingEngineTest, RepeatedQuestionsGetTheSearchsOwnAnswers) {
    const auto walled = std::make_shared<const Grid>(
        testing::MakeGrid(10, 10, {{5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6}, {5, 7}, {5, 8}}));
    struct Question {
        std::shared_ptr<const Grid> grid;
        Vec2 start;
        Vec2 finish;
    };
    // The order mixes exact repeats, a new start for a known goal, a new goal, and returns to the
    // other grid. An answer remembered under the wrong grid, start or goal would differ from the
    // direct FindPath. The start (0, 3) lies on the border and covers the case where no path is
    // found.
    const std::vector<Question> questions = {
        {grid_, {3, 3}, {7, 3}},  {grid_, {3, 3}, {7, 3}},  {walled, {3, 3}, {7, 3}},
        {walled, {3, 3}, {7, 3}}, {walled, {3, 4}, {7, 3}}, {walled, {3, 3}, {7, 4}},
        {grid_, {3, 3}, {7, 3}},  {grid_, {0, 3}, {7, 3}},  {grid_, {0, 3}, {7, 3}},
        {grid_, {3, 3}, {7, 4}},  {grid_, {3, 3}, {7, 3}}};
    PathfindingEngine::SetAnswersInline(true);
    PathfindingEngine::Start();
    for (size_t i = 0; i < questions.size(); ++i) {
        const Question& q = questions[i];
        Vec2List answer;
        EXPECT_TRUE(PathfindingEngine::EnqueueTask(q.grid, q.start, q.finish,
                                                   [&](Vec2List path) { answer = std::move(path); }));
        EXPECT_EQ(answer, PathfindingEngine::FindPath(*q.grid, q.start, q.finish)) << "question " << i;
    }
    PathfindingEngine::Stop();
    PathfindingEngine::SetAnswersInline(false);
    EXPECT_NE(PathfindingEngine::FindPath(*walled, {3, 3}, {7, 3}),
              PathfindingEngine::FindPath(*grid_, {3, 3}, {7, 3}))
        << "the wall must change the answer, or the questions above prove nothing";
}

TEST_F(PathfindingEngineTest, AStoppedEngineKeepsNoGrid) {
    PathfindingEngine::SetAnswersInline(true);
    PathfindingEngine::Start();
    auto grid = std::make_shared<const Grid>(testing::MakeGrid(10, 10));
    const std::weak_ptr<const Grid> watched = grid;
    // Moving the grid in leaves the engine as its only owner, so the weak pointer expires only if
    // Stop also lets go of whatever was remembered for that grid.
    EXPECT_TRUE(PathfindingEngine::EnqueueTask(std::move(grid), {3, 3}, {6, 3}, [](Vec2List) {}));
    PathfindingEngine::Stop();
    PathfindingEngine::SetAnswersInline(false);
    EXPECT_TRUE(watched.expired());
}

// The queue is filled before Start, so no worker can empty it meanwhile and the refusal is
// certain. Each path from (2, 2) to (4, 4) has 2 + 2 = 4 steps. Counts are compared after Stop,
// when no answer can arrive any more, and the refused callback must never have run.
TEST_F(PathfindingEngineTest, FullQueueRefusesTheRequestAndAnswersTheQueuedOnes) {
    std::atomic<int> answers = 0;
    std::atomic<bool> lastAnswered = false;
    for (size_t i = 0; i < PathfindingEngine::MAX_QUEUE_SIZE; ++i) {
        EXPECT_TRUE(PathfindingEngine::EnqueueTask(grid_, {2, 2}, {4, 4}, [&](Vec2List path) {
            EXPECT_EQ(path.size(), 4u);
            ++answers;
        }));
    }
    EXPECT_FALSE(PathfindingEngine::EnqueueTask(grid_, {2, 2}, {4, 4}, [&](Vec2List) {
        lastAnswered = true;
    })) << "the queue is full";
    EXPECT_EQ(PathfindingEngine::QueuedTaskCount(), PathfindingEngine::MAX_QUEUE_SIZE);

    PathfindingEngine::Start();
    ASSERT_TRUE(WaitUntil([&] { return answers == 255; }));
    PathfindingEngine::Stop();
    EXPECT_EQ(answers, 255);
    EXPECT_FALSE(lastAnswered);
}

TEST_F(PathfindingEngineTest, SecondStartWarnsAndKeepsOneWorker) {
    Features::SetActive(Features::DEBUG);
    engine::LogCapture log;
    PathfindingEngine::Start();
    PathfindingEngine::Start();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Pathfinding engine already started!"));
    EXPECT_TRUE(PathfindingEngine::IsRunning());

    // A second worker would show in two ways: another thread id in the set, or two callbacks
    // inside at once. With one worker `busy` goes 0, 1, 0 for each answer, so its peak stays 1.
    // The 100 requests fit into the queue together.
    std::mutex mutex;
    std::set<std::thread::id> workers;
    std::atomic<int> busy = 0;
    std::atomic<int> mostBusy = 0;
    std::atomic<int> answers = 0;
    for (int i = 0; i < 100; ++i) {
        EXPECT_TRUE(PathfindingEngine::EnqueueTask(grid_, {1, 1}, {8, 8}, [&](Vec2List) {
            mostBusy = std::max(mostBusy.load(), ++busy);
            {
                std::lock_guard lock(mutex);
                workers.insert(std::this_thread::get_id());
            }
            --busy;
            ++answers;
        }));
    }
    ASSERT_TRUE(WaitUntil([&] { return answers == 100; }));
    PathfindingEngine::Stop();
    EXPECT_EQ(workers.size(), 1u);
    EXPECT_EQ(mostBusy, 1);
    EXPECT_FALSE(PathfindingEngine::IsRunning());
}

TEST_F(PathfindingEngineTest, StopFinishesTheTaskInHandAndDropsTheRest) {
    PathfindingEngine::Start();
    std::atomic<bool> entered = false;
    std::atomic<bool> finished = false;
    std::atomic<int> laterAnswers = 0;
    // The sleep holds the worker inside this callback while Stop is called, with the 20 requests
    // below still waiting. `finished` can be true right after Stop only if Stop waits for the
    // callback to return.
    EXPECT_TRUE(PathfindingEngine::EnqueueTask(grid_, {1, 1}, {8, 8}, [&](Vec2List) {
        entered = true;
        std::this_thread::sleep_for(50ms);
        finished = true;
    }));
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(PathfindingEngine::EnqueueTask(grid_, {1, 1}, {8, 8}, [&](Vec2List) { ++laterAnswers; }));
    }
    ASSERT_TRUE(WaitUntil([&] { return entered.load(); }));
    PathfindingEngine::Stop();
    EXPECT_TRUE(finished);
    EXPECT_EQ(PathfindingEngine::QueuedTaskCount(), 0u);

    // The next level's worker answers its own requests only.
    std::atomic<bool> nextLevelAnswered = false;
    PathfindingEngine::Start();
    EXPECT_TRUE(
        PathfindingEngine::EnqueueTask(grid_, {1, 1}, {2, 1}, [&](Vec2List) { nextLevelAnswered = true; }));
    ASSERT_TRUE(WaitUntil([&] { return nextLevelAnswered.load(); }));
    EXPECT_EQ(laterAnswers, 0);
}

// Many quick level changes while requests keep coming: no answer of a level may arrive once that
// level has stopped the engine.
TEST_F(PathfindingEngineTest, NoAnswerReachesAStoppedLevel) {
    std::atomic<int> currentLevel = 0;
    std::atomic<int> staleAnswers = 0;
    std::atomic<int> answers = 0;
    const auto bigGrid = std::make_shared<const Grid>(testing::MakeGrid(64, 64));
    constexpr int kLevels = 30;
    for (int level = 0; level < kLevels; ++level) {
        currentLevel = level;
        PathfindingEngine::Start();
        for (int i = 0; i < 40; ++i) {
            // `level` is captured by value and `currentLevel` by reference, so an answer arriving
            // after its level ended sees two different numbers. On the open grid the path takes 61
            // + 61 = 122 steps.
            EXPECT_TRUE(PathfindingEngine::EnqueueTask(bigGrid, {1, 1}, {62, 62}, [&, level](Vec2List path) {
                EXPECT_EQ(path.size(), 122u);
                staleAnswers += currentLevel != level ? 1 : 0;
                ++answers;
            }));
        }
        // Levels last 0, 200, 400, 600 or 800 microseconds in turn, so Stop meets the worker at
        // different points of its work.
        std::this_thread::sleep_for(std::chrono::microseconds(200 * (level % 5)));
        // On a busy machine no search may finish in those short spells: the last level waits for
        // one, so the run always answers something.
        if (level == kLevels - 1) {
            ASSERT_TRUE(WaitUntil([&] { return answers.load() > 0; }));
        }
        PathfindingEngine::Stop();
    }
    // No level has the number -1, so an answer still arriving during this pause counts as stale.
    currentLevel = -1;
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(staleAnswers, 0);
    EXPECT_GT(answers, 0);
}

// The only owner outside the queue is gone before the worker starts, so the search can run only if
// the queued request keeps the grid alive.
TEST_F(PathfindingEngineTest, GridOutlivesItsOwnerUntilAnswered) {
    std::atomic<bool> answered = false;
    {
        auto grid = std::make_shared<const Grid>(testing::MakeGrid(10, 10));
        EXPECT_TRUE(PathfindingEngine::EnqueueTask(grid, {3, 3}, {6, 3}, [&](Vec2List path) {
            EXPECT_EQ(path.size(), 3u);
            answered = true;
        }));
    }
    PathfindingEngine::Start();
    ASSERT_TRUE(WaitUntil([&] { return answered.load(); }));
}

} // namespace
} // namespace quorvale
