/*
 * Times several ways of finding paths on the same random square grids, and beside them two plain
 * floods that show what merely visiting cells costs. The grid and its requests come from seeds
 * derived from the grid's side alone, so benchmarks run with the same argument answer the same
 * requests. The searches go through one shared timing loop that cycles through the requests, while
 * the floods carry their own loop, because they read the walkability array directly and count the
 * cells they reach. Setup stays outside the timed loops.
 */
#include "TextbookAStar.h"
#include "game/pathfinding/FastPathSearch.h"
#include "game/pathfinding/PathfindingEngine.h"

#include <benchmark/benchmark.h>

#include <bit>
#include <cstdint>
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
    // Needs a size of at least 2 and a walkable cell off row and column 0, or the drawing of
    // requests has no valid range or no end. Coordinates run from 1 to size - 1, so 1 to 27 for a
    // side of 28. A pair may repeat, may have equal ends, and is not checked for being connected,
    // so a search can also be asked for a path that does not exist.
    explicit Arena(int size) : grid(MakeTable(size)) {
        std::mt19937 random(static_cast<unsigned>(size));
        std::uniform_int_distribution<int> cell(1, size - 1);
        while (requests.size() < 64) {
            const Vec2 start(static_cast<float>(cell(random)), static_cast<float>(cell(random)));
            const Vec2 finish(static_cast<float>(cell(random)), static_cast<float>(cell(random)));
            if (grid.GetNode(static_cast<int>(start.x), static_cast<int>(start.y)).walkable &&
                grid.GetNode(static_cast<int>(finish.x), static_cast<int>(finish.y)).walkable) {
                requests.push_back({start, finish});
            }
        }
    }

    static std::vector<std::vector<bool>> MakeTable(int size) {
        // The walls have their own seed, so changing how requests are drawn leaves the grid as it
        // is.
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

// Builds its own arena before timing starts and hands the search one request per iteration,
// returning to the first after the last. The grid is passed as non-const because ReferenceSearch
// takes it by mutable reference. The result goes to DoNotOptimize so that the compiler cannot drop
// the search.
template <class Search> void RunSearches(benchmark::State& state, Search&& search) {
    Arena arena(static_cast<int>(state.range(0)));
    size_t next = 0;
    for (auto _ : state) {
        const Request& request = arena.requests[next];
        next = (next + 1) % arena.requests.size();
        benchmark::DoNotOptimize(search(arena.grid, request));
    }
    state.SetItemsProcessed(state.iterations());
}

void ReferenceSearch(benchmark::State& state) {
    RunSearches(state, [](Grid& grid, const Request& request) {
        Vec2List path;
        // Copying the nodes into coordinates is part of the measured time; without a result the
        // path stays empty.
        if (const auto nodes =
                quorvale::PathfindingEngine::CalculatePath(grid, request.start, request.finish)) {
            for (const quorvale::Node* node : *nodes) {
                path.emplace_back(static_cast<float>(node->gridX), static_cast<float>(node->gridY));
            }
        }
        return path;
    });
}

// Also reports the time per node the search expands, to hold against the flood's time per cell.
void FastSearch(benchmark::State& state) {
    Arena arena(static_cast<int>(state.range(0)));
    quorvale::FastPathSearch counting;
    double expanded = 0.0;
    // An untimed pass counts the expansions first, so counting adds nothing to the measured
    // searches. RunSearches then builds an equal arena from the same size, which is why the
    // average found here applies to its requests.
    for (const Request& request : arena.requests) {
        counting.CalculatePath(arena.grid, request.start, request.finish);
        expanded += counting.expandedNodes();
    }
    RunSearches(state, [](const Grid& grid, const Request& request) {
        return quorvale::PathfindingEngine::FindPath(grid, request.start, request.finish);
    });
    const double perSearch = expanded / static_cast<double>(arena.requests.size());
    state.counters["expanded"] = perSearch;
    // The inverted rate is seconds per expanded node: 200 nodes a search over 1000 iterations in
    // 0.02 s gives 0.0000001 s, or 100 ns. It is an average, since the iterations may stop partway
    // through the requests.
    state.counters["per_node"] =
        benchmark::Counter(perSearch * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The floor of any search on the grid: a breadth-first flood from each request's start over every
// walkable cell it reaches, with the same neighbour order, bounds and walkability checks, and one
// mark per cell that a later flood need not clear.
void BareFlood(benchmark::State& state) {
    struct Entry {
        int32_t cell;
        int32_t x;
        int32_t y;
    };
    Arena arena(static_cast<int>(state.range(0)));
    const Grid& grid = arena.grid;
    const int width = grid.width();
    const int height = grid.height();
    const uint8_t* walkable = grid.WalkableCells().data();
    std::vector<uint32_t> marks(grid.WalkableCells().size(), 0);
    // A cell is marked as it is queued and so enters at most once per flood, which is why one slot
    // per grid cell is enough and the pushes need no bounds check.
    std::vector<Entry> queue(grid.WalkableCells().size());
    uint32_t flood = 0;
    size_t next = 0;
    double cells = 0.0;
    for (auto _ : state) {
        const Request& request = arena.requests[next];
        next = (next + 1) % arena.requests.size();
        // Raised before use, so the first flood writes 1 and differs from the initial zeros.
        ++flood;
        const int x0 = static_cast<int>(request.start.x);
        const int y0 = static_cast<int>(request.start.y);
        size_t head = 0;
        size_t tail = 0;
        queue[tail++] = {grid.Index(x0, y0), x0, y0};
        marks[grid.Index(x0, y0)] = flood;
        const auto visit = [&](int cell, int x, int y) {
            if (walkable[cell] && marks[cell] != flood) {
                marks[cell] = flood;
                queue[tail++] = {cell, x, y};
            }
        };
        while (head < tail) {
            const Entry current = queue[head++];
            // Cells of one x lie next to each other, so a step in x moves the index by height and
            // a step in y by 1. The bounds must be tested on the coordinates: with a height of 28,
            // cell 28 is (1, 0), and going down by 1 would land on 27, which is (0, 27).
            if (current.x > 0) {
                visit(current.cell - height, current.x - 1, current.y);
            }
            if (current.x + 1 < width) {
                visit(current.cell + height, current.x + 1, current.y);
            }
            if (current.y > 0) {
                visit(current.cell - 1, current.x, current.y - 1);
            }
            if (current.y + 1 < height) {
                visit(current.cell + 1, current.x, current.y + 1);
            }
        }
        // The tail now equals the number of cells reached, the start included.
        cells += static_cast<double>(tail);
        benchmark::DoNotOptimize(tail);
    }
    state.counters["cells"] = cells / static_cast<double>(state.iterations());
    state.counters["per_cell"] =
        benchmark::Counter(cells, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The same flood making a cell's four tests first, without branches, and taking the entered
// neighbours from their mask, as the fast search does: the lower floor where the tests' outcomes
// are as good as random to the branch predictor.
void BareFloodBatched(benchmark::State& state) {
    struct Entry {
        int32_t cell;
        int32_t x;
        int32_t y;
    };
    Arena arena(static_cast<int>(state.range(0)));
    const Grid& grid = arena.grid;
    const int width = grid.width();
    const int height = grid.height();
    const uint8_t* walkable = grid.WalkableCells().data();
    std::vector<uint32_t> marks(grid.WalkableCells().size(), 0);
    std::vector<Entry> queue(grid.WalkableCells().size());
    uint32_t flood = 0;
    size_t next = 0;
    double cells = 0.0;
    for (auto _ : state) {
        const Request& request = arena.requests[next];
        next = (next + 1) % arena.requests.size();
        ++flood;
        const int x0 = static_cast<int>(request.start.x);
        const int y0 = static_cast<int>(request.start.y);
        size_t head = 0;
        size_t tail = 0;
        queue[tail++] = {grid.Index(x0, y0), x0, y0};
        marks[grid.Index(x0, y0)] = flood;
        while (head < tail) {
            const Entry current = queue[head++];
            const int32_t neighbours[] = {current.cell - height, current.cell + height, current.cell - 1,
                                          current.cell + 1};
            const bool inside[] = {current.x > 0, current.x + 1 < width, current.y > 0,
                                   current.y + 1 < height};
            uint32_t entered = 0;
            for (uint32_t side = 0; side < 4; ++side) {
                // A side beyond the border tests the current cell instead, which keeps the read
                // inside the arrays and always fails, as that cell is already marked. The single &
                // evaluates both tests without a short-circuit branch.
                const int32_t cell = inside[side] ? neighbours[side] : current.cell;
                entered |= static_cast<uint32_t>((walkable[cell] != 0) & (marks[cell] != flood)) << side;
            }
            // Clears the lowest set bit each round, so a mask of 1010 yields side 1 and then side
            // 3, the same order in which BareFlood visits them.
            for (; entered != 0; entered &= entered - 1) {
                const uint32_t side = static_cast<uint32_t>(std::countr_zero(entered));
                marks[neighbours[side]] = flood;
                // The comparisons count as 0 or 1: side 0 lowers x, side 1 raises it, side 2
                // lowers y and side 3 raises it.
                queue[tail++] = {neighbours[side], current.x + (side == 1) - (side == 0),
                                 current.y + (side == 3) - (side == 2)};
            }
        }
        cells += static_cast<double>(tail);
        benchmark::DoNotOptimize(tail);
    }
    state.counters["cells"] = cells / static_cast<double>(state.iterations());
    state.counters["per_cell"] =
        benchmark::Counter(cells, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void TextbookHeapSearch(benchmark::State& state) {
    // The search object and the path outlive the single request, so storage they keep can be
    // reused from one iteration to the next.
    TextbookAStar search;
    Vec2List path;
    RunSearches(state, [&](const Grid& grid, const Request& request) {
        search.FindPath(grid, static_cast<int>(request.start.x), static_cast<int>(request.start.y),
                        static_cast<int>(request.finish.x), static_cast<int>(request.finish.y), path);
        return path.size();
    });
}

// The argument is the grid's side and also the source of its seeds, so the sizes must match across
// these lines for the results to be comparable.
BENCHMARK(ReferenceSearch)->Arg(28)->Arg(64)->Arg(128)->Unit(benchmark::kMicrosecond);
BENCHMARK(FastSearch)->Arg(28)->Arg(64)->Arg(128)->Unit(benchmark::kMicrosecond);
BENCHMARK(TextbookHeapSearch)->Arg(28)->Arg(64)->Arg(128)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareFlood)->Arg(28)->Arg(64)->Arg(128)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareFloodBatched)->Arg(28)->Arg(64)->Arg(128)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
