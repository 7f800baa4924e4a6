/*
 * Pins down the path search by worked examples and by comparing two implementations: the
 * reference, which works on the grid's own nodes, and FastPathSearch, which must give exactly the
 * same cells. The examples also fix what FindPath returns when there is no path. Grid tests cover
 * construction, neighbour order, the size limit and the distance estimate. The random tests then
 * run both searches on the same grids and points, reusing one fast search per grid so that state
 * left by earlier searches would show up as a difference.
 */
#include "PathfindingTestGrids.h"
#include "game/pathfinding/FastPathSearch.h"
#include "game/pathfinding/PathfindingEngine.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

namespace quorvale {
namespace {

using testing::MakeGrid;

// Turns nodes into coordinates so that results compare by position, whichever pointer type a
// search returns. An empty optional means no path and stays distinct from an empty list, which is
// the answer when start and goal are the same cell.
template <class NodePointer>
std::optional<Vec2List> Cells(const std::optional<std::vector<NodePointer>>& nodes) {
    if (!nodes) {
        return std::nullopt;
    }
    Vec2List cells;
    for (const Node* node : *nodes) {
        cells.emplace_back(static_cast<float>(node->gridX), static_cast<float>(node->gridY));
    }
    return cells;
}

// `found` tells whether CalculatePath yields a path, while `answer` is what FindPath returns in
// either case. Without a path that is the start, followed by steps inward if the start lies on or
// beyond the border.
struct PathExample {
    std::string name;
    int width;
    int height;
    std::vector<std::pair<int, int>> blocked;
    Vec2 start;
    Vec2 finish;
    bool found;
    Vec2List answer;
};

class PathfindingExamples : public ::testing::TestWithParam<PathExample> {};

TEST_P(PathfindingExamples, BothSearchesGiveTheAnswer) {
    const PathExample& example = GetParam();
    Grid grid = MakeGrid(example.width, example.height, example.blocked);

    EXPECT_EQ(PathfindingEngine::FindPath(grid, example.start, example.finish), example.answer);

    const auto reference = Cells(PathfindingEngine::CalculatePath(grid, example.start, example.finish));
    ASSERT_EQ(reference.has_value(), example.found);
    if (example.found) {
        EXPECT_EQ(*reference, example.answer);
    }
}

// The enclosure walls off cell (8, 8) on all four sides.
const std::vector<std::pair<int, int>> kEnclosure{{7, 8}, {9, 8}, {8, 7}, {8, 9}};

// Each axis outside the grid adds its own step, counted from the start: (10, 12) on a 10 x 10 grid
// gives (9, 12) for x and (10, 11) for y. A start inside gives itself alone. Row and column 0
// count as outside for start and goal. AroundAWall has a detour of seven steps on either side, and
// the expected answer fixes the one below; DiagonalTieBreak likewise fixes one of several
// four-step paths.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathfindingExamples,
    ::testing::Values(
        PathExample{"StraightLine", 10, 10, {}, {3, 3}, {6, 3}, true, {{4, 3}, {5, 3}, {6, 3}}},
        PathExample{"SameCell", 10, 10, {}, {4, 4}, {4, 4}, true, {}},
        PathExample{"LeftBorderStepsInward", 10, 10, {}, {0, 5}, {4, 5}, false, {{0, 5}, {1, 5}}},
        PathExample{"BeyondRightAndTopStepsInward",
                    10,
                    10,
                    {},
                    {10, 12},
                    {4, 5},
                    false,
                    {{10, 12}, {9, 12}, {10, 11}}},
        PathExample{
            "BottomCornerStepsInward", 10, 10, {}, {-1, 0}, {4, 5}, false, {{-1, 0}, {0, 0}, {-1, 1}}},
        PathExample{"GoalOnBorderIsOutside", 10, 10, {}, {5, 5}, {5, 0}, false, {{5, 5}}},
        PathExample{"EnclosedGoal", 10, 10, kEnclosure, {5, 5}, {8, 8}, false, {{5, 5}}},
        PathExample{"BlockedGoal", 10, 10, {{7, 5}}, {5, 5}, {7, 5}, false, {{5, 5}}},
        PathExample{"DiagonalTieBreak", 10, 10, {}, {2, 2}, {4, 4}, true, {{3, 2}, {3, 3}, {4, 3}, {4, 4}}},
        PathExample{"AroundAWall",
                    10,
                    10,
                    {{4, 3}, {4, 4}, {4, 5}},
                    {3, 4},
                    {6, 4},
                    true,
                    {{3, 3}, {3, 2}, {4, 2}, {5, 2}, {5, 3}, {6, 3}, {6, 4}}},
        PathExample{
            "FractionalPointsAreTruncated", 10, 10, {}, {3.7f, 3.2f}, {5.9f, 3.99f}, true, {{4, 3}, {5, 3}}}),
    [](const auto& info) { return info.param.name; });

// The blocked cell (0, 1) is still listed as a neighbour, so whoever walks the list has to check
// `walkable`. AddNodeNeighbour takes offsets: (1, 1) from the centre gives node (2, 2), (2, 0)
// would leave the grid at x = 3, and (0, 0) gives null because a cell is not its own neighbour.
TEST(PathfindingGrid, NeighboursAreLeftRightBelowAboveWithinTheGrid) {
    Grid grid = MakeGrid(3, 3, {{0, 1}});
    const auto coordinates = [&](int x, int y) {
        std::vector<std::pair<int, int>> result;
        for (const Node* node : grid.GetNeighbours(grid.GetNode(x, y))) {
            result.emplace_back(node->gridX, node->gridY);
        }
        return result;
    };
    using Cells = std::vector<std::pair<int, int>>;
    EXPECT_EQ(coordinates(1, 1), (Cells{{0, 1}, {2, 1}, {1, 0}, {1, 2}}));
    EXPECT_EQ(coordinates(0, 0), (Cells{{1, 0}, {0, 1}}));
    EXPECT_EQ(coordinates(2, 2), (Cells{{1, 2}, {2, 1}}));
    EXPECT_EQ(grid.AddNodeNeighbour(0, 0, grid.GetNode(1, 1)), nullptr);
    EXPECT_EQ(grid.AddNodeNeighbour(1, 1, grid.GetNode(1, 1)), &grid.GetNode(2, 2));
    EXPECT_EQ(grid.AddNodeNeighbour(2, 0, grid.GetNode(1, 1)), nullptr);
}

// The outer index is x and the inner one y, so three lists of two make a grid 3 wide and 2 high. A
// flag of true blocks the cell and gives it price 0, false gives price 1; in a price table 0 means
// blocked. Columns of unequal length are refused.
TEST(PathfindingGrid, BlockedFlagsAndPricesMakeNodes) {
    const Grid blocked(std::vector<std::vector<bool>>{{false, true}, {false, false}, {true, false}});
    EXPECT_EQ(blocked.width(), 3);
    EXPECT_EQ(blocked.height(), 2);
    EXPECT_FALSE(blocked.GetNode(0, 1).walkable);
    EXPECT_EQ(blocked.GetNode(0, 1).price, 0.0f);
    EXPECT_TRUE(blocked.GetNode(2, 1).walkable);
    EXPECT_EQ(blocked.GetNode(2, 1).price, 1.0f);
    EXPECT_EQ(blocked.GetNode(2, 1).gridX, 2);
    EXPECT_EQ(blocked.GetNode(2, 1).gridY, 1);

    const Grid priced(std::vector<std::vector<float>>{{2.5f, 0.0f}});
    EXPECT_TRUE(priced.GetNode(0, 0).walkable);
    EXPECT_EQ(priced.GetNode(0, 0).price, 2.5f);
    EXPECT_FALSE(priced.GetNode(0, 1).walkable);

    EXPECT_THROW(Grid(std::vector<std::vector<bool>>{{false, false}, {false}}), std::invalid_argument);
}

// The search keeps a cell's state in one word, which bounds the cells a grid may have.
TEST(PathfindingGrid, TablesBeyondTheCellLimitAreRefused) {
    // Two columns of this height hold just over MAX_CELLS, whether the limit is even or odd.
    const size_t half = Grid::MAX_CELLS / 2 + 1;
    EXPECT_THROW(Grid(std::vector<std::vector<bool>>(2, std::vector<bool>(half))), std::length_error);
}

// The estimate is 14 for each diagonal step and 10 for each straight one left over, although
// neighbours have no diagonals. From (2, 3) to (5, 1) the differences are 3 and 2, so two
// diagonals and one straight step give 38.
TEST(PathfindingGrid, DistanceCountsDiagonalShortcuts) {
    const Node a(true, 2, 3);
    EXPECT_EQ(PathfindingEngine::GetDistance(a, Node(true, 2, 3)), 0);
    EXPECT_EQ(PathfindingEngine::GetDistance(a, Node(true, 3, 3)), 10);
    EXPECT_EQ(PathfindingEngine::GetDistance(a, Node(true, 5, 1)), 14 * 2 + 10);
    EXPECT_EQ(PathfindingEngine::GetDistance(a, Node(true, 0, 9)), 14 * 2 + 10 * 4);
}

// Random grids with walls, border cells, points beyond the grid and enclosed or blocked goals.
// The reference reuses each grid without clearing its scratch fields, as the game's grids are used.
TEST(PathfindingIdentity, FastSearchMatchesTheReferenceOnRandomGrids) {
    // The seed is fixed, so a failure can be repeated. 500 grids with 40 searches each make 20,000
    // comparisons, and each wall share gets 100 grids.
    std::mt19937 random(20240611);
    int searches = 0;
    int found = 0;
    int unreachable = 0;
    for (int gridIndex = 0; gridIndex < 500; ++gridIndex) {
        const int width = std::uniform_int_distribution(1, 36)(random);
        const int height = std::uniform_int_distribution(1, 36)(random);
        const double wallShare = std::array{0.0, 0.1, 0.2, 0.3, 0.45}[gridIndex % 5];
        std::bernoulli_distribution wall(wallShare);
        std::vector<std::vector<bool>> table(width, std::vector<bool>(height));
        for (auto& column : table) {
            for (size_t y = 0; y < column.size(); ++y) {
                column[y] = wall(random);
            }
        }
        Grid grid(table);
        FastPathSearch fast;
        // About 15 in 100 coordinates are fractional and reach up to 1.5 beyond either edge; the
        // rest are whole numbers from -1 to `size`, so both borders and the first cells outside
        // are drawn too.
        const auto point = [&](int size) {
            if (std::bernoulli_distribution(0.15)(random)) {
                return std::uniform_real_distribution(-1.5f, size + 1.5f)(random);
            }
            return static_cast<float>(std::uniform_int_distribution(-1, size)(random));
        };
        for (int i = 0; i < 40; ++i) {
            const Vec2 start(point(width), point(height));
            const Vec2 finish(point(width), point(height));
            const auto reference = Cells(PathfindingEngine::CalculatePath(grid, start, finish));
            const auto candidate = Cells(fast.CalculatePath(grid, start, finish));
            ASSERT_EQ(candidate, reference)
                << "grid " << gridIndex << " " << width << "x" << height << " from (" << start.x << ", "
                << start.y << ") to (" << finish.x << ", " << finish.y << ")";
            ++searches;
            found += reference.has_value() ? 1 : 0;
            // Points on or beyond the border yield no path by rule. Leaving them out makes
            // `unreachable` count the goals that walls cut off or cover.
            const bool inside = start.x > 0 && start.y > 0 && finish.x > 0 && finish.y > 0 &&
                                start.x < width && finish.x < width && start.y < height && finish.y < height;
            unreachable += inside && !reference ? 1 : 0;
        }
    }
    // The mix must really exercise found paths and walled-off goals.
    EXPECT_GT(found, searches / 4);
    // With 20,000 searches this asks for more than 400 such goals, and the line above for more
    // than 5,000 found paths.
    EXPECT_GT(unreachable, searches / 50);
}

// Grids the size of a large level, where long searches lower many open nodes' costs and fill the
// buckets of the fast search with more than one node.
TEST(PathfindingIdentity, FastSearchMatchesTheReferenceOnLargeGrids) {
    std::mt19937 random(20270103);
    for (const double wallShare : {0.1, 0.2, 0.3}) {
        std::bernoulli_distribution wall(wallShare);
        std::vector<std::vector<bool>> table(128, std::vector<bool>(128));
        for (auto& column : table) {
            for (size_t y = 0; y < column.size(); ++y) {
                column[y] = wall(random);
            }
        }
        Grid grid(table);
        FastPathSearch fast;
        // Coordinates from 1 to 127 stay off the border, so no search is cut short by the rule for
        // outside points.
        std::uniform_int_distribution<int> cell(1, 127);
        for (int i = 0; i < 30; ++i) {
            const Vec2 start(static_cast<float>(cell(random)), static_cast<float>(cell(random)));
            const Vec2 finish(static_cast<float>(cell(random)), static_cast<float>(cell(random)));
            ASSERT_EQ(Cells(fast.CalculatePath(grid, start, finish)),
                      Cells(PathfindingEngine::CalculatePath(grid, start, finish)))
                << "walls " << wallShare << " from (" << start.x << ", " << start.y << ") to (" << finish.x
                << ", " << finish.y << ")";
        }
    }
}

// A search tells its cells from those of earlier ones by a stamp; on a grid this large the stamps
// run out after some hundred searches and start again.
TEST(PathfindingIdentity, FastSearchKeepsItsAnswersWhenItsStampsStartAgain) {
    Grid grid = MakeGrid(1024, 1024);
    // One search object must serve all 600 rounds, since a new one would begin with fresh stamps
    // and never reach the restart.
    FastPathSearch fast;
    std::mt19937 random(7);
    // Starts from 8 to 1015 with offsets up to 6 keep goals between 2 and 1021, inside the 1024
    // cells of each side. The grid has no walls, so a goal is at most 12 steps away and the many
    // searches stay short.
    std::uniform_int_distribution<int> cell(8, 1015);
    std::uniform_int_distribution<int> offset(-6, 6);
    for (int i = 0; i < 600; ++i) {
        const int x = cell(random);
        const int y = cell(random);
        const Vec2 start(static_cast<float>(x), static_cast<float>(y));
        const Vec2 finish(static_cast<float>(x + offset(random)), static_cast<float>(y + offset(random)));
        ASSERT_EQ(Cells(fast.CalculatePath(grid, start, finish)),
                  Cells(PathfindingEngine::CalculatePath(grid, start, finish)))
            << "search " << i;
    }
}

} // namespace
} // namespace quorvale
