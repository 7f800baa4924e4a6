#pragma once

namespace engine {
class PreferencesStore;
class Scene;
class StateHasher;
} // namespace engine

namespace quorvale {

// The game's part of a replay's state hash, so that a replay fails on a change of play, not only on
// a change of where things stand.

// The level's score and wave, every creature's kind, health and position, and the hero's inventory
// and supermode charge. Adds only a marker for a scene without a level.
void HashLevelState(engine::Scene& scene, engine::StateHasher& hasher);
// Every key and value of the store, in key order.
void HashStoredData(const engine::PreferencesStore& store, engine::StateHasher& hasher);
// Adds both, over the app's store, to the state hash; later calls add nothing.
void RegisterGameStateHash();

} // namespace quorvale
