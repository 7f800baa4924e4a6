#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace quorvale::fuzz {

// A recording ends in a checksum of everything before it, which mutations almost never keep
// right; the targets seal each input so that the search reaches the structure behind it.
inline std::vector<uint8_t> SealedRecording(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    if (bytes.size() < sizeof(uint64_t)) {
        return bytes;
    }
    const size_t body = bytes.size() - sizeof(uint64_t);
    uint64_t checksum = 0xCBF29CE484222325ULL;
    for (size_t i = 0; i < body; ++i) {
        checksum ^= bytes[i];
        checksum *= 0x100000001B3ULL;
    }
    std::memcpy(bytes.data() + body, &checksum, sizeof(checksum));
    return bytes;
}

} // namespace quorvale::fuzz
