#pragma once

#include <cstddef>
#include <functional>

namespace quorvale {

// Folds the hash of value into seed, so that records hash all their fields in order.
template <class T> void HashCombine(size_t& seed, const T& value) {
    seed ^= std::hash<T>{}(value) + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

} // namespace quorvale
