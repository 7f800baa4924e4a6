/*
 * Compares the keyed hash with published SipHash-2-4 results and checks that both key and text
 * change the outcome.
 */
#include "engine/platform/KeyedHash.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(KeyedHash, MatchesTheReferenceVectorsOfSipHash24) {
    // Key 00 01 .. 0f; messages 00 01 .. of growing length, from the authors' reference.
    const uint64_t k0 = 0x0706050403020100ULL;
    // The key bytes are read lowest first, so byte 08 ends up at the low end.
    const uint64_t k1 = 0x0f0e0d0c0b0a0908ULL;
    std::string message;
    for (int i = 0; i < 15; ++i) {
        message.push_back(static_cast<char>(i));
    }
    // Lengths 0, 8 and 15 cover no block, one full block, and a block with a seven-byte tail.
    EXPECT_EQ(KeyedHash::SipHash24(k0, k1, ""), 0x726fdb47dd0e0e31ULL);
    EXPECT_EQ(KeyedHash::SipHash24(k0, k1, message.substr(0, 8)), 0x93f5f5799a932462ULL);
    EXPECT_EQ(KeyedHash::SipHash24(k0, k1, message), 0xa129ca6149be45e5ULL);
}

TEST(KeyedHash, DependsOnTheKeySetting) {
    EXPECT_EQ(KeyedHash("a")("text"), KeyedHash("a")("text"));
    EXPECT_NE(KeyedHash("a")("text"), KeyedHash("b")("text"));
    EXPECT_NE(KeyedHash("a")("text"), KeyedHash("a")("texT"));
}

} // namespace
} // namespace engine
