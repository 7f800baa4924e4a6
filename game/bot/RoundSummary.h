#pragma once

#include <string>

namespace quorvale::bot {

struct RoundResult;

// The line a soak run reads for each finished round.
std::string RoundSummaryLine(int round, const std::string& hero, const std::string& map,
                             const RoundResult& result);
// The process's resident memory in KiB; 0 where the system does not tell.
long long ResidentKilobytes();
// KiB allocated and not yet freed; 0 where the allocator does not tell.
long long HeapKilobytes();

} // namespace quorvale::bot
