#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

namespace detail {
// A fresh key for every write, so that a value never sits in memory the same way twice.
uint32_t NextObscuringKey();
} // namespace detail

// An int or a bool held scrambled in memory, so that a memory editor cannot find it by its value.
// It reads and writes like the plain value.
template <class T>
requires std::is_same_v<T, int> || std::is_same_v<T, bool>
class Obscured {
public:
    Obscured(T value = T{}) { Set(value); }
    Obscured& operator=(T value) {
        Set(value);
        return *this;
    }
    operator T() const { return Get(); }

    T Get() const {
        const uint32_t plain = hidden_ ^ key_;
        if constexpr (std::is_same_v<T, bool>) {
            return plain != 0;
        } else {
            return static_cast<int>(plain);
        }
    }
    void Set(T value) {
        key_ = detail::NextObscuringKey();
        hidden_ = static_cast<uint32_t>(value) ^ key_;
    }

    Obscured& operator+=(int amount) requires std::is_same_v<T, int> {
        Set(static_cast<int>(static_cast<uint32_t>(Get()) + static_cast<uint32_t>(amount)));
        return *this;
    }
    Obscured& operator-=(int amount) requires std::is_same_v<T, int> {
        Set(static_cast<int>(static_cast<uint32_t>(Get()) - static_cast<uint32_t>(amount)));
        return *this;
    }
    Obscured& operator++() requires std::is_same_v<T, int> { return *this += 1; }
    Obscured& operator--() requires std::is_same_v<T, int> { return *this -= 1; }

private:
    uint32_t key_ = 0;
    uint32_t hidden_ = 0;
};

} // namespace engine
