/*
 * Times three path searches on the same blocked grids and the same requests: two from
 * PathfindingEngine and the textbook A* as a baseline. RunSearches builds an Arena for the given
 * size and feeds its requests to the search one after another, so each benchmark supplies just a
 * callable taking a grid and a request. The arena is seeded by its size alone, which makes the
 * inputs equal across the three.
 */
#include "TextbookAStar.h"
#include "game/pathfinding/PathfindingEngine.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

using quorvale::Grid;
using quorvale::Vec2;
using quorvale::Vec2List;

struct Request {
    Vec2 start;
    Vec2 finish;
};

// A square grid with about 20 % of its cells blocked and a fixed set of requests between walkable
// cells of its inner area, the same for every search under test.
struct Arena {
    // The grid must be built before the requests are drawn, because a request is kept only if both
    // its cells are walkable. Drawing from 1 to size - 1 leaves out row and column 0.
    explicit Arena(int size) : grid(MakeTable(size)) {
        std::mt19937 random(static_cast<unsigned>(size));
        std::uniform_int_distribution<int> cell(1, size - 1);
        // Nothing checks that a way exists between the two cells or that they differ, so failing
        // and empty searches can be part of the load.
        while (requests.size() < 64) {
            const Vec2 start(static_cast<float>(cell(random)), static_cast<float>(cell(random)));
            const Vec2 finish(static_cast<float>(cell(random)), static_cast<float>(cell(random)));
            if (grid.GetNode(static_cast<int>(start.x), static_cast<int>(start.y)).walkable &&
                grid.GetNode(static_cast<int>(finish.x), static_cast<int>(finish.y)).walkable) {
                requests.push_back({start, finish});
            }
        }
    }

    // Static because it runs in the initialiser of grid, before the arena is complete.
    static std::vector<std::vector<bool>> MakeTable(int size) {
        std::mt19937 random(static_cast<unsigned>(size) * 7919u);
        std::bernoulli_distribution wall(0.2);
        std::vector<std::vector<bool>> blocked(size, std::vector<bool>(size));
        for (auto& column : blocked) {
            for (size_t y = 0; y < column.size(); ++y) {
                column[y] = wall(random);
            }
        }
        return blocked;
    }

    Grid grid;
    std::vector<Request> requests;
};

template <class Search> void RunSearches(benchmark::State& state, Search&& search) {
    Arena arena(static_cast<int>(state.range(0)));
    size_t next = 0;
    for (auto _ : state) {
        const Request& request = arena.requests[next];
        // Wraps after the last request: with 64 of them, 63 is followed by 0.
        next = (next + 1) % arena.requests.size();
        benchmark::DoNotOptimize(search(arena.grid, request));
    }
    state.SetItemsProcessed(state.iterations());
}

// The nodes are turned into a list of cells inside the timed part; without a path the list stays
// empty.
void ReferenceSearch(benchmark::State& state) {
    RunSearches(state, [](Grid& grid, const Request& request) {
        Vec2List path;
        if (const auto nodes =
                quorvale::PathfindingEngine::CalculatePath(grid, request.start, request.finish)) {
            for (const quorvale::Node* node : *nodes) {
                path.emplace_back(static_cast<float>(node->gridX), static_cast<float>(node->gridY));
            }
        }
        return path;
    });
}

void FastSearch(benchmark::State& state) {
    RunSearches(state, [](const Grid& grid, const Request& request) {
        return quorvale::PathfindingEngine::FindPath(grid, request.start, request.finish);
    });
}

// The search object and the path live across iterations, so their storage is reused once it has
// grown.
void TextbookHeapSearch(benchmark::State& state) {
    TextbookAStar search;
    Vec2List path;
    RunSearches(state, [&](const Grid& grid, const Request& request) {
        search.FindPath(grid, static_cast<int>(request.start.x), static_cast<int>(request.start.y),
                        static_cast<int>(request.finish.x), static_cast<int>(request.finish.y), path);
        return path.size();
    });
}

BENCHMARK(ReferenceSearch)->Arg(28)->Arg(64)->Arg(128)->Unit(benchmark::kMicrosecond);
BENCHMARK(FastSearch)->Arg(28)->Arg(64)->Arg(128)->Unit(benchmark::kMicrosecond);
BENCHMARK(TextbookHeapSearch)->Arg(28)->Arg(64)->Arg(128)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
