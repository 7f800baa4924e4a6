/*
 * Feeds the state that decides play into a replay's hash as one flat run of values. The order of
 * the Add calls is part of the result, so moving, adding or dropping one changes the hash of an
 * unchanged game. What may be absent or vary in length is announced by a flag or a count, which
 * keeps different states from producing the same run. Registration hooks up two contributors, one
 * for the level in the scene and one for the stored preferences.
 */
#include "game/scenes/GameStateHash.h"

#include "engine/app/StateHash.h"
#include "engine/platform/PreferencesStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/creatures/CreatureController.h"
#include "game/creatures/player/PlayerCreature.h"
#include "game/level/CreaturesManager.h"
#include "game/level/LevelManager.h"
#include "game/survival/SurvivalModeManager.h"

#include <type_traits>
#include <variant>

namespace quorvale {
namespace {

void HashCreature(const CreatureController& creature, engine::StateHasher& h) {
    h.Add(static_cast<int64_t>(creature.serializable.id));
    h.Add(creature.state.health);
    h.Add(creature.state.dead);
    // Exact bits: the builds do the same float arithmetic (ISO C++, no fast math), so a replay
    // that is off by one bit has already gone its own way.
    const engine::Vec3 position = creature.transform().position();
    h.Add(position.x);
    h.Add(position.y);
}

void HashHero(const PlayerCreature& hero, engine::StateHasher& h) {
    HashCreature(hero, h);
    // The count comes first so that the end of the inventory can't be mistaken for the supermode
    // values after it.
    h.Add(static_cast<int64_t>(hero.inventory.items.size()));
    for (const auto& [id, count] : hero.inventory.items) {
        h.Add(static_cast<int64_t>(id));
        h.Add(static_cast<int64_t>(static_cast<int>(count)));
    }
    h.Add(hero.state.supermodeLoadingProgress);
    h.Add(hero.state.canUseSupermode);
    h.Add(hero.state.supermode);
}

} // namespace

void HashLevelState(engine::Scene& scene, engine::StateHasher& h) {
    engine::GameObject* object = scene.Find(LevelManager::OBJECT_NAME);
    LevelManager* level = object != nullptr ? object->GetComponent<LevelManager>() : nullptr;
    h.Add(level != nullptr);
    if (level == nullptr) {
        return;
    }
    h.Add(static_cast<int64_t>(level->score));
    h.Add(level->gameOver);
    const SurvivalModeManager* waves = level->survivalModeManager.get();
    // -1 stands for a level without a wave manager.
    h.Add(static_cast<int64_t>(waves != nullptr ? waves->currentWave : -1));
    if (const CreaturesManager* creatures = level->creaturesManager.get()) {
        h.Add(static_cast<int64_t>(creatures->creatures.size()));
        for (const engine::Weak<CreatureController>& creature : creatures->creatures) {
            // An expired entry adds false and nothing more, so it still differs from a living
            // creature and from a shorter list.
            h.Add(creature.get() != nullptr);
            if (const CreatureController* alive = creature.get()) {
                HashCreature(*alive, h);
            }
        }
    }
    const PlayerCreature* hero = level->player.get();
    h.Add(hero != nullptr);
    if (hero != nullptr) {
        HashHero(*hero, h);
    }
}

void HashStoredData(const engine::PreferencesStore& store, engine::StateHasher& h) {
    h.Add(static_cast<int64_t>(store.entries().size()));
    for (const auto& [key, value] : store.entries()) {
        h.Add(key);
        // The index tells the variant's type, so equal numbers held as different types still hash
        // differently.
        h.Add(static_cast<int64_t>(value.index()));
        std::visit(
            [&h](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
                    h.Add(std::string_view(v));
                } else {
                    h.Add(static_cast<int64_t>(v));
                }
            },
            value);
    }
}

void RegisterGameStateHash() {
    // A second registration would add both contributors again and so change the hash.
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    engine::AddStateContributor(HashLevelState);
    engine::AddStateContributor([](engine::Scene&, engine::StateHasher& h) {
        // The store is looked up each time the contributor runs, not at registration.
        HashStoredData(engine::PreferencesStore::Default(), h);
    });
}

} // namespace quorvale
