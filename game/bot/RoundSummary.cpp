#include "game/bot/RoundSummary.h"

#include "game/bot/RoundPlayer.h"

#include <fstream>

#if defined(__linux__)
#include <unistd.h>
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
        return residentPages * (sysconf(_SC_PAGESIZE) / 1024);
    }
#endif
    return 0;
}

} // namespace quorvale::bot
