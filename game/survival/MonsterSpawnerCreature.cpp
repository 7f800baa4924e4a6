/*
 * Lets queued monsters into the level one at a time. Update clears canDequeueMonster when it
 * starts a release, and the routine sets it again on both of its ways out, so two releases never
 * overlap.
 */
#include "game/survival/MonsterSpawnerCreature.h"

#include "game/core/Features.h"
#include "game/level/LevelAssets.h"
#include "game/level/LevelManager.h"

namespace quorvale {

void MonsterSpawnerCreature::EnqueueMonster(const SerializableCreature& creature) {
    monstersQueue.push_back(creature);
}

CreatureProperties MonsterSpawnerCreature::GetCreatureProperties() {
    CreatureProperties properties;
    properties.immortal = true;
    properties.attackable = false;
    return properties;
}

void MonsterSpawnerCreature::AddRequiredComponents() {
    if (Features::Get().showMetaCreatures && assets) {
        AddSprite(assets->monsterSpawnerTexture, SortingLayerId::BELOW_GAME_ELEMENTS, false);
    }
}

void MonsterSpawnerCreature::Update() {
    if (!monstersQueue.empty() && canDequeueMonster) {
        canDequeueMonster = false;
        StartRoutine(ReleaseMonster());
    }
}

engine::Routine MonsterSpawnerCreature::ReleaseMonster() {
    co_await engine::Wait(static_cast<float>(random.Next(RELEASE_DELAY_TENTHS_MAX)) / 10.0f);
    // The queue is public and may have been emptied during the wait. Without setting the flag here
    // the spawner would never release again.
    if (monstersQueue.empty()) {
        canDequeueMonster = true;
        co_return;
    }
    // A copy, because pop_front destroys the element that a reference would point to.
    const SerializableCreature monster = monstersQueue.front();
    monstersQueue.pop_front();
    if (LevelManager* level = levelManager.get()) {
        level->AddCreature(monster, true);
    }
    // Draws of 30 to 39 give 3.0 to 3.9 seconds. With the next release's own delay of up to 0.9,
    // monsters enter roughly 3.0 to 4.8 seconds apart.
    co_await engine::Wait(
        static_cast<float>(random.Range(RELEASE_PAUSE_TENTHS_MIN, RELEASE_PAUSE_TENTHS_MAX)) / 10.0f);
    canDequeueMonster = true;
}

} // namespace quorvale
