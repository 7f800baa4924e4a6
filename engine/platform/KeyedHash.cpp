/*
 * Hashes bytes with SipHash-2-4 and derives the two key halves by hashing the setting text under
 * two different fixed keys. Words are put together by shifts, so a hash is the same on machines of
 * either byte order, which matters for hashes kept in files.
 */
#include "engine/platform/KeyedHash.h"

namespace engine {
namespace {

// `b` must lie between 1 and 63, since shifting by 64 is undefined.
constexpr uint64_t Rotl(uint64_t x, int b) {
    return (x << b) | (x >> (64 - b));
}

struct SipState {
    uint64_t v0, v1, v2, v3;

    void Round() {
        v0 += v1;
        v1 = Rotl(v1, 13);
        v1 ^= v0;
        v0 = Rotl(v0, 32);
        v2 += v3;
        v3 = Rotl(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = Rotl(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = Rotl(v1, 17);
        v1 ^= v2;
        v2 = Rotl(v2, 32);
    }

    void Absorb(uint64_t m) {
        v3 ^= m;
        Round();
        Round();
        v0 ^= m;
    }
};

} // namespace

uint64_t KeyedHash::SipHash24(uint64_t k0, uint64_t k1, std::string_view data) {
    SipState s{k0 ^ 0x736f6d6570736575ULL, k1 ^ 0x646f72616e646f6dULL, k0 ^ 0x6c7967656e657261ULL,
               k1 ^ 0x7465646279746573ULL};
    const size_t whole = data.size() / 8 * 8;
    for (size_t i = 0; i < whole; i += 8) {
        uint64_t m = 0;
        for (int b = 0; b < 8; ++b) {
            // Going through uint8_t keeps a negative char from spreading its sign over the higher
            // bytes.
            m |= static_cast<uint64_t>(static_cast<uint8_t>(data[i + b])) << (8 * b);
        }
        s.Absorb(m);
    }
    // The top byte carries the length, which tells apart inputs that differ only in trailing
    // zeros. Of 11 bytes, 8 fill one word, 3 go into the low end of this one and 11 goes on top.
    uint64_t last = static_cast<uint64_t>(data.size() & 0xff) << 56;
    for (size_t i = whole; i < data.size(); ++i) {
        last |= static_cast<uint64_t>(static_cast<uint8_t>(data[i])) << (8 * (i - whole));
    }
    s.Absorb(last);
    s.v2 ^= 0xff;
    for (int r = 0; r < 4; ++r) {
        s.Round();
    }
    return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}

KeyedHash::KeyedHash(std::string_view keySetting)
    : k0_(SipHash24(0x0706050403020100ULL, 0x0f0e0d0c0b0a0908ULL, keySetting)),
      k1_(SipHash24(0x1716151413121110ULL, 0x1f1e1d1c1b1a1918ULL, keySetting)) {}

} // namespace engine
