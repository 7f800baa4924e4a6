#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Scene;

// A 64-bit FNV-1a digest of the state a replay must reproduce.
class StateHasher {
public:
    void Add(const void* data, size_t size);
    void Add(std::string_view text);
    void Add(float value);
    void Add(int64_t value);
    void Add(bool value) { Add(static_cast<int64_t>(value)); }
    uint64_t value() const { return hash_; }
    std::string hex() const;

private:
    uint64_t hash_ = 0xCBF29CE484222325ULL;
};

// Adds more state to the digest of a scene (the game's own records, for example).
using StateContributor = std::function<void(Scene&, StateHasher&)>;
void AddStateContributor(StateContributor contributor);

// Objects in hierarchy order with their names, active flags and transforms, then every contributor.
uint64_t HashSceneState(Scene& scene, std::string* hexOut = nullptr);

} // namespace engine
