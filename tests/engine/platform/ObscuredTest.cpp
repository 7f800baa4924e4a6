/*
 * Checks that an obscured value behaves like a plain one in use, yet its bytes cannot be found in
 * the object that holds it.
 */
#include "engine/platform/Obscured.h"

#include <gtest/gtest.h>

#include <cstring>

namespace engine {
namespace {

// Looks at each byte offset, not just aligned ones; the last window ends exactly at the object's
// end, and an object smaller than an int holds nothing.
bool MemoryHolds(const void* object, size_t size, int value) {
    for (size_t at = 0; at + sizeof value <= size; ++at) {
        if (std::memcmp(static_cast<const char*>(object) + at, &value, sizeof value) == 0) {
            return true;
        }
    }
    return false;
}

TEST(Obscured, ReadsAndWritesLikeThePlainValue) {
    Obscured<int> coins = 3000;
    EXPECT_EQ(coins, 3000);
    coins += 250;
    coins -= 50;
    ++coins;
    EXPECT_EQ(coins, 3201);
    coins = -7;
    EXPECT_EQ(coins.Get(), -7);
    Obscured<int> copy = coins;
    EXPECT_EQ(copy, -7);

    Obscured<bool> flag;
    EXPECT_FALSE(flag);
    flag = true;
    EXPECT_TRUE(flag);
    EXPECT_EQ(Obscured<int>{}, 0);
}

TEST(Obscured, ThePlainValueIsNotInMemory) {
    for (int value : {3000, 123456, -50}) {
        Obscured<int> held = value;
        EXPECT_FALSE(MemoryHolds(&held, sizeof held, value)) << value;
    }
}

} // namespace
} // namespace engine
