/*
 * Reduces a scene to one 64-bit number, so that two runs can be compared by their digests.
 * HashSceneState feeds the scene name, the root trees depth first and then the registered
 * contributors into one running StateHasher. The order of the calls is part of the result, so
 * contributors must be registered in the same order in both runs.
 */
#include "engine/app/StateHash.h"

#include "engine/scene/Scene.h"

#include <cstdio>
#include <vector>

namespace engine {
namespace {

// A function-local static, so it exists even when another file's static initializer registers a
// contributor.
std::vector<StateContributor>& Contributors() {
    static std::vector<StateContributor> contributors;
    return contributors;
}

void HashTree(const Transform& t, StateHasher& h) {
    const GameObject& o = t.gameObject();
    h.Add(o.name());
    h.Add(o.activeSelf());
    Vec3 p = t.localPosition();
    Vec3 s = t.localScale();
    h.Add(p.x);
    h.Add(p.y);
    h.Add(p.z);
    h.Add(t.localRotation());
    h.Add(s.x);
    h.Add(s.y);
    h.Add(s.z);
    // The count marks where a subtree ends, so a child and a sibling with equal contents feed
    // different bytes.
    h.Add(static_cast<int64_t>(t.childCount()));
    for (const Transform* child : t.children()) {
        HashTree(*child, h);
    }
}

} // namespace

void StateHasher::Add(const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) {
        hash_ ^= bytes[i];
        hash_ *= 0x100000001B3ULL;
    }
}

// The length goes first, so "ab" then "c" feeds different bytes from "a" then "bc".
void StateHasher::Add(std::string_view text) {
    Add(static_cast<int64_t>(text.size()));
    Add(text.data(), text.size());
}

void StateHasher::Add(float value) {
    // Both zeros are the same state.
    if (value == 0.0f) {
        value = 0.0f;
    }
    Add(&value, sizeof(value));
}

void StateHasher::Add(int64_t value) {
    Add(&value, sizeof(value));
}

std::string StateHasher::hex() const {
    char buffer[17];
    std::snprintf(buffer, sizeof(buffer), "%016llx", static_cast<unsigned long long>(hash_));
    return buffer;
}

void AddStateContributor(StateContributor contributor) {
    Contributors().push_back(std::move(contributor));
}

uint64_t HashSceneState(Scene& scene, std::string* hexOut) {
    StateHasher h;
    h.Add(scene.name());
    h.Add(static_cast<int64_t>(scene.roots().size()));
    for (const Transform* root : scene.roots()) {
        HashTree(*root, h);
    }
    for (const StateContributor& contributor : Contributors()) {
        contributor(scene, h);
    }
    if (hexOut != nullptr) {
        *hexOut = h.hex();
    }
    return h.value();
}

} // namespace engine
