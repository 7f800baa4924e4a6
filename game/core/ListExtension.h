#pragma once

#include "engine/core/Random.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace quorvale {

class ListExtension {
public:
    // The game's own shuffle: for n from the length down to 1, the first element changes places
    // with one drawn among the first n. This is not Fisher-Yates; the waves rely on its order.
    template <class T, class Generator> static void Shuffle(std::vector<T>& list, Generator& generator) {
        for (size_t n = list.size(); n >= 1; --n) {
            const int j = generator.Next(static_cast<int>(n));
            Swap(list, 0, static_cast<size_t>(j));
        }
    }

    // Shuffles with the generator shared by every call, seeded from the process seed source at its
    // first shuffle in each scene.
    template <class T> static void Shuffle(std::vector<T>& list) { Shuffle(list, SharedRandom()); }

    template <class T> static void Swap(std::vector<T>& list, size_t i, size_t j) {
        using std::swap;
        swap(list[i], list[j]);
    }

    static engine::Random& SharedRandom();
};

} // namespace quorvale
