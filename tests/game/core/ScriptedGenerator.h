#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace quorvale::testing {

// Stands in for a random generator: answers Next with the scripted draws in order and remembers
// the bound of every call.
struct ScriptedGenerator {
    std::vector<int> draws;
    std::vector<int> bounds;
    size_t next = 0;

    int Next(int maxExclusive) {
        if (next >= draws.size()) {
            throw std::out_of_range("the script has no draw left");
        }
        bounds.push_back(maxExclusive);
        return draws[next++];
    }
};

} // namespace quorvale::testing
