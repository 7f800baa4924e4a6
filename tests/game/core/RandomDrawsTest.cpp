/*
 * Checks the random helpers against scripted draws, so that both the results and the bounds they
 * ask for are fixed. RandomBool turns one draw below 100 into a yes or no, and
 * ListExtension::Shuffle makes one draw per element and swaps it with the front. Two tests use the
 * real engine generator instead.
 */
#include "game/core/ListExtension.h"
#include "game/core/RandomBool.h"

#include "ScriptedGenerator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvale {
namespace {

using testing::ScriptedGenerator;

TEST(RandomBool, TrueForTheTruncatedShareOfTheHundredDraws) {
    struct Case {
        float probability;
        int draw;
        bool expected;
    };
    // The probability becomes a whole number of hundredths, rounded towards zero, and the draw
    // must lie below it: 0.999 gives 99, so 98 is true and 99 false, while 0.009 gives 0 and can't
    // succeed. Values outside 0 to 1 act as certain or impossible.
    const Case cases[] = {
        {0.999f, 99, false}, {0.999f, 98, true}, {0.25f, 24, true},  {0.25f, 25, false},
        {0.0f, 0, false},    {1.0f, 99, true},   {7.5f, 99, true},   {-2.0f, 0, false},
        {0.05f, 4, true},    {0.05f, 5, false},  {0.009f, 0, false},
    };
    for (const Case& c : cases) {
        ScriptedGenerator generator{{c.draw}};
        EXPECT_EQ(RandomBool::Generate(generator, c.probability), c.expected)
            << c.probability << " / " << c.draw;
        // One draw is made even when the outcome is already certain, so the probability doesn't
        // affect how far the generator advances.
        EXPECT_EQ(generator.bounds, std::vector<int>{100});
    }
}

TEST(RandomBool, WorksOnTheEngineGenerator) {
    // The fixed seed makes the run repeatable. About 250 of 1000 are expected, with a standard
    // deviation near 14, so the limits lie some five deviations away.
    engine::Random random(7);
    int trues = 0;
    for (int i = 0; i < 1000; ++i) {
        trues += RandomBool::Generate(random, 0.25f) ? 1 : 0;
    }
    EXPECT_GT(trues, 180);
    EXPECT_LT(trues, 320);
}

TEST(ListExtension, ShuffleSwapsTheFirstElementWithOneDrawnAmongTheFirstN) {
    struct Case {
        std::vector<int> draws;
        std::string expected;
    };
    // Worked by hand from "ABCD": each draw j swaps positions 0 and j, with n = 4, 3, 2, 1.
    const Case cases[] = {
        {{2, 1, 1, 0}, "CBAD"}, // CBAD, BCAD, CBAD, CBAD
        {{3, 0, 1, 0}, "BDCA"}, // DBCA, DBCA, BDCA, BDCA
        {{0, 0, 0, 0}, "ABCD"},
        {{1, 2, 1, 0}, "ACBD"}, // BACD, CABD, ACBD, ACBD
    };
    for (const Case& c : cases) {
        std::string list = "ABCD";
        std::vector<char> chars(list.begin(), list.end());
        ScriptedGenerator generator{c.draws};
        ListExtension::Shuffle(chars, generator);
        EXPECT_EQ(std::string(chars.begin(), chars.end()), c.expected);
        EXPECT_EQ(generator.bounds, (std::vector<int>{4, 3, 2, 1}));
    }
}

TEST(ListExtension, ShortListsDrawOncePerElement) {
    std::vector<int> empty;
    ScriptedGenerator none{{}};
    // The script is empty and would throw on a draw, so this also proves that none is made.
    ListExtension::Shuffle(empty, none);
    EXPECT_TRUE(empty.empty());
    EXPECT_TRUE(none.bounds.empty());

    std::vector<int> one{42};
    ScriptedGenerator single{{0}};
    ListExtension::Shuffle(one, single);
    EXPECT_EQ(one, std::vector<int>{42});
    EXPECT_EQ(single.bounds, std::vector<int>{1});
}

TEST(ListExtension, ShuffleWithoutAGeneratorUsesTheSharedOne) {
    // A copy taken before shuffling; a reference would advance together with the shared generator.
    const engine::Random before = ListExtension::SharedRandom();
    std::vector<int> shared{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> copy = shared;
    engine::Random replica = before;
    ListExtension::Shuffle(shared);
    ListExtension::Shuffle(copy, replica);
    EXPECT_EQ(shared, copy);
    // The shared generator moved on by the same draws as the replica.
    EXPECT_EQ(ListExtension::SharedRandom().NextUInt(), replica.NextUInt());
}

TEST(ListExtension, SwapExchangesTwoPositions) {
    std::vector<std::string> list{"a", "b", "c"};
    ListExtension::Swap(list, 0, 2);
    EXPECT_EQ(list, (std::vector<std::string>{"c", "b", "a"}));
    // Swapping a position with itself must keep the element, as happens in a shuffle whenever 0 is
    // drawn.
    ListExtension::Swap(list, 1, 1);
    EXPECT_EQ(list, (std::vector<std::string>{"c", "b", "a"}));
}

} // namespace
} // namespace quorvale
