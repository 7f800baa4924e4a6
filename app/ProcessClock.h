#pragma once

#include <optional>

namespace quorvale {

// Seconds since the system started this process, as the kernel counts it (in its clock ticks,
// usually 10 ms, rounded down at the start), or nothing where the system does not tell.
std::optional<double> SecondsSinceProcessStart();

} // namespace quorvale
