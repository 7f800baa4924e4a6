#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/Callback.h"
#include "game/core/CreatureId.h"
#include "game/core/MultipleTimeAction.h"

#include <functional>
#include <vector>

namespace quorvale {

class LevelAssets;
class LevelManager;
class MonsterSpawnerCreature;

// Counts the waves, deals each wave's monsters to the level's spawners, announces the wave and
// pays a bonus for the one cleared. A new wave is due as soon as nothing holds the last one back.
class SurvivalModeManager : public engine::Component {
public:
    static constexpr int WAVE_BONUS_PER_WAVE = 1000;
    static constexpr float WAVE_START_PAUSE_SECONDS = 1.0f;
    static constexpr int ZOMBIES_PER_WAVE = 5;
    static constexpr int MAX_SKELETONS = 10;
    static constexpr const char* WAVE_TEXT_KEY = "generic_wave";

    // 0 before the first wave.
    int currentWave = 0;
    // The monsters dealt to spawners in the latest wave that had any.
    int monstersInThisWave = 0;
    engine::Weak<LevelManager> levelManager;
    engine::Weak<LevelAssets> assets;
    MultipleTimeAction onStartWaveAction;
    bool startingNextWave = false;

    static int InitialWave();
    // The kinds of wave w before shuffling: zombies, then speed zombies, then skeletons.
    static std::vector<CreatureId> WaveComposition(int wave);

    void Awake() override;
    // The next-wave check.
    void Update() override;

    void AddOnStartWaveCallback(Callback callback);
    void RemoveOnStartWaveCallback(const Callback& callback);
    void StartNextWave();
    // The monsters of the current wave, shuffled: the order they are dealt in.
    std::vector<CreatureId> GenerateMonstersToSpawn() const;
    static void ExecuteNTimes(int times, const std::function<void()>& callback);
    // Each monster in turn goes to the spawner with the shortest queue, the earliest in the order of
    // the previous pick on a tie: so over empty queues the picks go back and forth.
    static void DealMonsters(std::vector<MonsterSpawnerCreature*>& spawners,
                             const std::vector<CreatureId>& monsters);

private:
    bool NextWaveIsDue() const;
    engine::Routine StartNextWaveRoutine();
    void DealMonstersToSpawners();
};

// Lets the level add this manager (see SurvivalModeSeam).
void RegisterSurvivalMode();

} // namespace quorvale
