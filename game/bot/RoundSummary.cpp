/*
 * Turns a finished round into one text line and measures the process's memory in two ways.
 * ResidentKilobytes asks the kernel, while HeapKilobytes asks the allocator that the preprocessor
 * tests below select, the address sanitizer's runtime before glibc.
 */
#include "game/bot/RoundSummary.h"

#include "game/bot/RoundPlayer.h"

#include <fstream>

#if defined(__linux__)
#include <unistd.h>
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QUORVALE_HEAP_FROM_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Nested rather than joined to the #elif, because a preprocessor without __has_feature could not
// parse the call there.
#define QUORVALE_HEAP_FROM_SANITIZER 1
#endif
#endif
#if defined(QUORVALE_HEAP_FROM_SANITIZER)
#include <cstddef>
// The sanitizer's runtime has it; gcc does not install the header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quorvale::bot {

std::string RoundSummaryLine(int round, const std::string& hero, const std::string& map,
                             const RoundResult& result) {
    return "bot round " + std::to_string(round) + ": hero " + hero + ", map " + map + ", waves " +
           std::to_string(result.waves) + ", score " + std::to_string(result.score) + ", coins " +
           std::to_string(result.coins) + ", objects " + std::to_string(result.objects) + ", memory " +
           std::to_string(result.memoryKilobytes);
}

long long ResidentKilobytes() {
#if defined(__linux__)
    std::ifstream statm("/proc/self/statm");
    long long sizePages = 0;
    long long residentPages = 0;
    if (statm >> sizePages >> residentPages) {
        // The kernel counts pages: with pages of 4096 bytes, 300 resident pages give 300 * 4 =
        // 1200.
        return residentPages * (sysconf(_SC_PAGESIZE) / 1024);
    }
#endif
    return 0;
}

long long HeapKilobytes() {
#if defined(QUORVALE_HEAP_FROM_SANITIZER)
    // Under the sanitizer the resident size follows its quarantine; its own count follows the game.
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes() / 1024);
#elif defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    // Large blocks are mapped outside the arenas and counted apart in hblkhd, so the arenas'
    // uordblks alone would miss them.
    return static_cast<long long>((info.uordblks + info.hblkhd) / 1024);
#else
    return 0;
#endif
}

} // namespace quorvale::bot
