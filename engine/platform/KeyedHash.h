#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

// SipHash-2-4: a fast 64-bit hash under a 128-bit key, so that only a holder of the key can make
// a hash match. The key is derived from a setting text.
class KeyedHash {
public:
    explicit KeyedHash(std::string_view keySetting);

    uint64_t operator()(std::string_view data) const { return SipHash24(k0_, k1_, data); }

    // The hash under a key given as its two little-endian halves.
    static uint64_t SipHash24(uint64_t k0, uint64_t k1, std::string_view data);

private:
    uint64_t k0_;
    uint64_t k1_;
};

} // namespace engine
