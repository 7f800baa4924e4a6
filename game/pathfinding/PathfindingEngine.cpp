/*
 * Takes path requests into a queue and answers them one at a time, on a worker thread or on the
 * requesting thread. EnqueueTask adds a task under the mutex; WorkerLoop or AnswerQueued takes it
 * out, gets the path from the cache or from FindPath, and runs the callback with the mutex
 * released. Start must come before a task is answered, and Stop ends the worker and empties the
 * queue. CalculatePath is a separate, plain search on the grid's own nodes and takes no part in
 * answering the queue.
 */
#include "game/pathfinding/PathfindingEngine.h"

#include "game/core/Logger.h"
#include "game/pathfinding/CellDistance.h"
#include "game/pathfinding/FastPathSearch.h"
#include "game/pathfinding/PathAnswerCache.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_set>

namespace quorvale {
namespace {

// The worker waits on a condition instead of spinning, so an idle level costs no CPU; a queued
// task still wakes it at once.
struct EngineState {
    // Guards the queue, answersInline and the worker handle. The running flag is also written
    // under it, although atomic: otherwise the worker could test its wait condition, miss the
    // change and the wake-up, and sleep on.
    std::mutex mutex;
    std::condition_variable wakeUp;
    std::deque<PathfindingTask> tasks;
    std::atomic<bool> running = false;
    // Where no thread can be started (a browser page without shared memory), and for recordings and
    // their replays, the requesting thread answers the queue itself.
    bool answersInline = false;
    // Read and written without the mutex, so inline requests must all come from one thread.
    bool answering = false;
    // The requesting thread's answers; the worker keeps its own.
    PathAnswerCache inlineAnswers;
    std::thread worker;

    // Destroying a std::thread that is still joinable ends the program, so the worker is joined
    // first.
    ~EngineState() { StopWorker(); }

    // Returns a copy, because the cached list may be replaced by the next Remember.
    static Vec2List Answer(const PathfindingTask& task, PathAnswerCache& answers) {
        if (const Vec2List* known = answers.Find(task.grid, task.start, task.finish)) {
            return *known;
        }
        Vec2List path = PathfindingEngine::FindPath(*task.grid, task.start, task.finish);
        answers.Remember(task.grid, task.start, task.finish, path);
        return path;
    }

    void WorkerLoop() {
        PathAnswerCache answers;
        for (;;) {
            PathfindingTask task;
            {
                std::unique_lock lock(mutex);
                wakeUp.wait(lock, [&] { return !running || !tasks.empty(); });
                // Tested before the queue is looked at, so a stop is not held up by waiting tasks;
                // StopWorker drops them.
                if (!running) {
                    return;
                }
                task = std::move(tasks.front());
                tasks.pop_front();
            }
            // Runs with the mutex released: a callback may call EnqueueTask, which locks the same
            // non-recursive mutex.
            task.onResult(Answer(task, answers));
        }
    }

    // A task queued by an answer joins this loop instead of starting a nested one.
    void AnswerQueued() {
        // Reached when a callback queues another request: the task is already in the queue, and
        // the outer loop takes it next round, so the stack does not grow with a chain of requests.
        if (answering) {
            return;
        }
        answering = true;
        for (;;) {
            PathfindingTask task;
            {
                std::lock_guard lock(mutex);
                if (!running || tasks.empty()) {
                    break;
                }
                task = std::move(tasks.front());
                tasks.pop_front();
            }
            task.onResult(Answer(task, inlineAnswers));
        }
        answering = false;
    }

    // Must not be called from a callback on the worker, which would then have to join itself.
    void StopWorker() {
        std::thread stopping;
        {
            std::lock_guard lock(mutex);
            running = false;
            // Moved out under the mutex, so that of two stopping threads just one gets the handle
            // to join.
            stopping = std::move(worker);
        }
        wakeUp.notify_all();
        // Joined outside the lock: the task being finished may still queue a follow-up request.
        if (stopping.joinable()) {
            stopping.join();
        }
        std::lock_guard lock(mutex);
        // Cleared after the join, so that requests queued by the last callback go too.
        tasks.clear();
        inlineAnswers.Clear();
    }
};

EngineState& State() {
    static EngineState state;
    return state;
}

// Both ends are excluded: on a grid 10 wide, x = 0 and x = 10 are outside, while 9.9 is inside and
// truncates to column 9.
bool Inside(const Grid& grid, Vec2 point) {
    return 0.0f < point.x && point.x < static_cast<float>(grid.width()) && 0.0f < point.y &&
           point.y < static_cast<float>(grid.height());
}

} // namespace

void PathfindingEngine::Start() {
    EngineState& state = State();
    {
        std::lock_guard lock(state.mutex);
        if (!state.running) {
            // Set before the thread exists, since WorkerLoop returns as soon as it finds the flag
            // false.
            state.running = true;
            if (!state.answersInline) {
                try {
                    state.worker = std::thread([&state] { state.WorkerLoop(); });
                } catch (const std::system_error&) {
                    // The engine still counts as running, and AnswerQueued needs that to take
                    // tasks.
                    state.answersInline = true;
                    Logger::LogWarning("No worker thread here: paths are found on the main thread");
                }
            }
            return;
        }
    }
    Logger::LogWarning("Pathfinding engine already started!");
}

void PathfindingEngine::Stop() {
    State().StopWorker();
}

bool PathfindingEngine::IsRunning() {
    return State().running;
}

bool PathfindingEngine::EnqueueTask(std::shared_ptr<const Grid> grid, Vec2 start, Vec2 finish,
                                    std::function<void(Vec2List)> onResult) {
    EngineState& state = State();
    bool answersInline = false;
    {
        std::lock_guard lock(state.mutex);
        // Counts waiting tasks alone; the one being answered has already left the queue.
        if (state.tasks.size() >= MAX_QUEUE_SIZE) {
            return false;
        }
        state.tasks.push_back({std::move(grid), start, finish, std::move(onResult)});
        answersInline = state.answersInline;
    }
    if (answersInline) {
        // Called after the lock above is released, because AnswerQueued takes the mutex itself.
        state.AnswerQueued();
        return true;
    }
    state.wakeUp.notify_one();
    return true;
}

void PathfindingEngine::SetAnswersInline(bool inlineAnswers) {
    EngineState& state = State();
    std::lock_guard lock(state.mutex);
    state.answersInline = inlineAnswers;
}

size_t PathfindingEngine::QueuedTaskCount() {
    EngineState& state = State();
    std::lock_guard lock(state.mutex);
    return state.tasks.size();
}

Vec2List PathfindingEngine::FindPath(const Grid& grid, Vec2 start, Vec2 finish) {
    // One search per thread, as an instance is not thread-safe; its storage is kept from call to
    // call.
    thread_local FastPathSearch search;
    Vec2List path;
    if (const auto nodes = search.CalculatePath(grid, start, finish)) {
        path.reserve(nodes->size());
        for (const Node* node : *nodes) {
            path.emplace_back(static_cast<float>(node->gridX), static_cast<float>(node->gridY));
        }
        return path;
    }
    // With no path, the requester is led back in from the edge: on a grid 10 wide, a start of
    // (-0.5, 3) gives (-0.5, 3), (0.5, 3).
    path.push_back(start);
    if (start.x <= 0.0f) {
        path.emplace_back(start.x + 1.0f, start.y);
    } else if (start.x >= static_cast<float>(grid.width())) {
        path.emplace_back(start.x - 1.0f, start.y);
    }
    if (start.y <= 0.0f) {
        path.emplace_back(start.x, start.y + 1.0f);
    } else if (start.y >= static_cast<float>(grid.height())) {
        path.emplace_back(start.x, start.y - 1.0f);
    }
    return path;
}

std::optional<std::vector<Node*>> PathfindingEngine::CalculatePath(Grid& grid, Vec2 start, Vec2 finish) {
    if (!Inside(grid, start) || !Inside(grid, finish)) {
        return std::nullopt;
    }
    Node& startNode = grid.GetNode(static_cast<int>(start.x), static_cast<int>(start.y));
    Node& endNode = grid.GetNode(static_cast<int>(finish.x), static_cast<int>(finish.y));
    // The start's leftover gCost is not reset. It adds the same amount to the cost of every node
    // reached, so the comparisons below come out the same.
    std::vector<Node*> openSet{&startNode};
    std::unordered_set<Node*> closedSet;
    while (!openSet.empty()) {
        Node* current = openSet.front();
        for (size_t i = 1; i < openSet.size(); ++i) {
            Node* candidate = openSet[i];
            // Strict comparisons keep the earliest of equal nodes, the tie rule the fast search
            // has to match.
            if (candidate->FCost() < current->FCost() ||
                (candidate->FCost() == current->FCost() && candidate->hCost < current->hCost)) {
                current = candidate;
            }
        }
        // Erasing keeps the others in order of entry; filling the gap with the last node would
        // change later ties.
        openSet.erase(std::find(openSet.begin(), openSet.end(), current));
        closedSet.insert(current);
        if (current == &endNode) {
            return RetracePath(startNode, endNode);
        }
        for (Node* neighbour : grid.GetNeighbours(*current)) {
            if (!neighbour->walkable || closedSet.contains(neighbour)) {
                continue;
            }
            const int newCost = current->gCost + GetDistance(*current, *neighbour);
            const bool open = std::find(openSet.begin(), openSet.end(), neighbour) != openSet.end();
            // A node that is not open may carry a gCost from an earlier search, so it is
            // overwritten whatever its value. An open node that gets cheaper keeps its place in
            // the list.
            if (newCost < neighbour->gCost || !open) {
                neighbour->gCost = newCost;
                neighbour->hCost = GetDistance(*neighbour, endNode);
                neighbour->parent = current;
                if (!open) {
                    openSet.push_back(neighbour);
                }
            }
        }
    }
    return std::nullopt;
}

// Follows the parents set by the search just finished. The start is left out, so a search that
// starts in its goal cell gives an empty path, not a missing one.
std::vector<Node*> PathfindingEngine::RetracePath(Node& startNode, Node& endNode) {
    std::vector<Node*> path;
    for (Node* current = &endNode; current != &startNode; current = current->parent) {
        path.push_back(current);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

int PathfindingEngine::GetDistance(const Node& a, const Node& b) {
    return CellDistance(a.gridX - b.gridX, a.gridY - b.gridY);
}

} // namespace quorvale
