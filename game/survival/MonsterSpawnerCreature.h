#pragma once

#include "engine/core/Routine.h"
#include "game/creatures/CreatureController.h"
#include "game/level/SerializableCreature.h"

#include <deque>

namespace quorvale {

// The gate where the monsters of a wave enter the level, one after the other. Invisible and without
// a body unless the preset shows the level's markers.
class MonsterSpawnerCreature : public CreatureController {
public:
    // The first release waits k tenths of a second, k drawn from [0, 10).
    static constexpr int RELEASE_DELAY_TENTHS_MAX = 10;
    // Between releases: k tenths, k drawn from [30, 40).
    static constexpr int RELEASE_PAUSE_TENTHS_MIN = 30;
    static constexpr int RELEASE_PAUSE_TENTHS_MAX = 40;

    // Monster records waiting to enter, oldest first. Only the main thread touches it.
    std::deque<SerializableCreature> monstersQueue;
    bool canDequeueMonster = true;

    int GetQueueCount() const { return static_cast<int>(monstersQueue.size()); }
    bool HasEmptyQueue() const { return monstersQueue.empty(); }
    // The caller puts the record at the spawner's cell.
    void EnqueueMonster(const SerializableCreature& creature);

    CreatureProperties GetCreatureProperties() override;
    void AddRequiredComponents() override;
    // Instead of the creature's frame work: a marker neither dies nor decides.
    void Update() override;

private:
    engine::Routine ReleaseMonster();
};

} // namespace quorvale
