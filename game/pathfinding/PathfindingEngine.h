#pragma once

#include "game/core/Vec2List.h"
#include "game/pathfinding/Grid.h"
#include "game/pathfinding/PathfindingTask.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace quorvale {

// Answers path requests on one background worker thread. Requests are queued from the main thread;
// each answer is handed to the request's callback on the worker thread, so a callback may only
// write state that is safe to share with the main thread and must not touch scene objects.
// Where the platform starts no threads (a browser page without shared memory), the queue is
// answered on the requesting thread before EnqueueTask returns: a callback must then not wait for
// anything its requester holds.
class PathfindingEngine {
public:
    static constexpr size_t MAX_QUEUE_SIZE = 255;

    // Starts the worker; while it runs, a second call only warns.
    static void Start();
    // Waits for the worker to finish the task it is working on, then drops every queued task, so no
    // answer of the level that stops ever reaches a requester afterwards. Tasks queued while the
    // engine is stopped wait for the next Start().
    static void Stop();
    static bool IsRunning();
    // False when the queue is full: the request is dropped and its callback never runs, so the
    // requester must ask again later.
    [[nodiscard]] static bool EnqueueTask(std::shared_ptr<const Grid> grid, Vec2 start, Vec2 finish,
                                          std::function<void(Vec2List)> onResult);
    static size_t QueuedTaskCount();
    // From the next Start on, answers each request on the caller's thread before EnqueueTask returns,
    // with no worker. A recording and its replays use it, so that every answer reaches its
    // requester at the same step each time. Call it while the engine is stopped.
    static void SetAnswersInline(bool inlineAnswers);

    // The path from the first step after start to finish as cell points, or, when there is none, a
    // short path from start one cell inward (just start for a requester inside the grid).
    static Vec2List FindPath(const Grid& grid, Vec2 start, Vec2 finish);
    // The reference search: an open list scanned for the best node, the scratch fields of the grid's
    // nodes left as the previous search left them. The worker uses FastPathSearch, which gives the
    // same paths; this one stays as the definition the fast search is checked against.
    static std::optional<std::vector<Node*>> CalculatePath(Grid& grid, Vec2 start, Vec2 finish);
    static std::vector<Node*> RetracePath(Node& startNode, Node& endNode);
    static int GetDistance(const Node& a, const Node& b);
};

} // namespace quorvale
