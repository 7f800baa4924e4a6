/*
 * Refills one cell with a chest as survival waves start. OnInitialized subscribes to the wave
 * start, and the callback leads to AddChestIfPossible, which remembers the chest it made in
 * addedChest. Without a survival mode the spawner stays idle.
 */
#include "game/creatures/monsters/ChestSpawnerCreature.h"

#include "game/core/Callback.h"
#include "game/core/Features.h"
#include "game/level/LevelAssets.h"
#include "game/level/LevelManager.h"
#include "game/survival/SurvivalModeManager.h"

namespace quorvale {

CreatureProperties ChestSpawnerCreature::GetCreatureProperties() {
    CreatureProperties properties;
    properties.immortal = true;
    properties.attackable = false;
    return properties;
}

void ChestSpawnerCreature::AddRequiredComponents() {
    // The marker is visible only with the showMetaCreatures feature on; the spawner works the same
    // without a sprite.
    if (Features::Get().showMetaCreatures && assets) {
        AddSprite(assets->chestSpawnerTexture, SortingLayerId::BELOW_GAME_ELEMENTS, false);
    }
}

void ChestSpawnerCreature::OnInitialized() {
    LevelManager* level = levelManager.get();
    SurvivalModeManager* survival = level != nullptr ? level->survivalModeManager.get() : nullptr;
    if (survival == nullptr) {
        return;
    }
    // Weak references let the callback find out that the spawner or the manager is gone, since the
    // subscription does not keep either alive.
    survival->AddOnStartWaveCallback(Callback([self = engine::Weak<ChestSpawnerCreature>(this),
                                               waves = engine::Weak<SurvivalModeManager>(survival)] {
        ChestSpawnerCreature* spawner = self.get();
        const SurvivalModeManager* manager = waves.get();
        if (spawner != nullptr && manager != nullptr &&
            manager->currentWave != SurvivalModeManager::InitialWave()) {
            spawner->AddChestIfPossible();
        }
    }));
}

void ChestSpawnerCreature::AddChestIfPossible() {
    // A chest that still exists but is disabled counts as gone, so a new one may take its place.
    if (const CreatureController* chest = addedChest.get(); chest != nullptr && chest->enabled()) {
        return;
    }
    LevelManager* level = levelManager.get();
    if (level == nullptr) {
        return;
    }
    const engine::Vec2 cell = GetIntRoundedPosition();
    SerializableCreature record;
    record.id = CreatureId::CHEST;
    record.x = cell.x;
    record.y = cell.y;
    addedChest = level->AddCreature(record, false);
}

} // namespace quorvale
