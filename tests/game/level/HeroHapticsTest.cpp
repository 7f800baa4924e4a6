/*
 * Checks which vibration pattern follows from two successive looks at the game, the earlier one
 * and the present one. A pattern comes from a change between the two, so equal looks give an empty
 * one, and the last argument switches on the battery saver.
 */
#include "game/level/HeroHaptics.h"

#include <gtest/gtest.h>

namespace quorvale {
namespace {

using Look = HeroHaptics::Look;
using Pattern = std::vector<int>;

TEST(HeroHaptics, EachEventIsFeltOnceAndTheStrongestWinsWhenTheyComeTogether) {
    const Look calm{.heroHealth = 3.0f};
    const struct {
        const char* what;
        Look now;
        Pattern felt;
    } cases[] = {
        {"nothing", calm, {}},
        {"healed", {.heroHealth = 4.0f}, {}},
        {"hit", {.heroHealth = 2.0f}, {50}},
        {"supermode ready", {.heroHealth = 3.0f, .supermodeReady = true}, {25, 60, 25}},
        {"blast near", {.heroHealth = 3.0f, .blastsNear = 1}, {90, 40, 60}},
        {"blast that hits", {.heroHealth = 2.0f, .blastsNear = 1}, {90, 40, 60}},
        {"hit as the supermode charges", {.heroHealth = 2.0f, .supermodeReady = true}, {50}},
    };
    // Every case is compared with the calm look of 3 health: a fall to 2 is a hit, a rise to 4
    // gives nothing, and a hit together with a charged supermode gives the hit's pattern alone.
    for (const auto& c : cases) {
        EXPECT_EQ(HeroHaptics::PatternFor(calm, c.now, false), c.felt) << c.what;
    }
    // A blast goes on for several frames and a charged supermode stays charged: felt once.
    const Look blasting{.heroHealth = 3.0f, .supermodeReady = true, .blastsNear = 1};
    EXPECT_TRUE(HeroHaptics::PatternFor(blasting, blasting, false).empty());
    EXPECT_TRUE(
        HeroHaptics::PatternFor(blasting, {.heroHealth = 3.0f, .supermodeReady = true}, false).empty());
}

TEST(HeroHaptics, TheBatterySaverHalvesEveryPart) {
    const Look calm{.heroHealth = 3.0f};
    // The blast's {90, 40, 60} becomes {45, 20, 30}, pauses included, and two blasts feel the same
    // as one.
    EXPECT_EQ(HeroHaptics::PatternFor(calm, {.heroHealth = 3.0f, .blastsNear = 2}, true),
              (Pattern{45, 20, 30}));
    EXPECT_EQ(HeroHaptics::PatternFor(calm, {.heroHealth = 1.0f}, true), (Pattern{25}));
}

} // namespace
} // namespace quorvale
