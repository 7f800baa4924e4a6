/*
 * Defines a heavy, unmovable block that monsters' path-finding treats as an obstacle and that
 * turns into random items. Its values, its parts and its loot come from three separate overrides,
 * which share the level's assets and do without sound or texture when those are absent.
 */
#include "game/creatures/monsters/ChestCreature.h"

#include "game/level/LevelAssets.h"
#include "game/ui/common/AudioSourceExtension.h"

namespace quorvale {

CreatureProperties ChestCreature::GetCreatureProperties() {
    CreatureProperties properties;
    properties.attackable = true;
    properties.receivesRecoil = false;
    properties.pathfindingCollidable = true;
    if (LevelAssets* sounds = assets.get()) {
        properties.hitSound = sounds->enemyHitAudioSource;
    }
    properties.maxHealth = MAX_HEALTH;
    return properties;
}

void ChestCreature::AddRequiredComponents() {
    AddSprite(assets ? assets->chestTexture : nullptr, SortingLayerId::GAME_ELEMENTS, false);
    AddPhysicsBody({.fakeKinematic = true, .extraHeavy = true});
    AddBoxShape();
}

std::optional<std::vector<CreatureId>> ChestCreature::GetLootItems() {
    if (LevelAssets* sounds = assets.get(); sounds != nullptr && sounds->lootAudioSource != nullptr) {
        AudioSourceExtension::PlaySound(*sounds->lootAudioSource);
    }
    // Next excludes its bound, so Next(3) yields 0 to 2 and the count is 1 to 3. Each item is
    // drawn independently, so one kind can come up twice.
    const int count = 1 + random.Next(MAX_EXTRA_ITEMS + 1);
    std::vector<CreatureId> loot;
    for (int i = 0; i < count; ++i) {
        loot.push_back(
            possibleLootItems[static_cast<size_t>(random.Next(static_cast<int>(possibleLootItems.size())))]);
    }
    return loot;
}

} // namespace quorvale
