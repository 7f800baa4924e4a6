#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

// Each target defines this; libFuzzer calls it, and so does the corpus replayer of the usual builds.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace quorvale::fuzz {

inline std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Aborts with the broken property named, so that the fuzzer keeps the input as a crash.
[[noreturn]] void Fail(std::string_view property);
inline void Require(bool holds, std::string_view property) {
    if (!holds) {
        Fail(property);
    }
}

// Silences the logs (every rejected input warns) and gives the process its own data directory, so
// a target never touches the player's files. Idempotent; call it first in every input.
void PrepareProcess();
// The data directory of this process, removed at exit.
const std::filesystem::path& DataDirectory();

} // namespace quorvale::fuzz
