/*
 * Runs the endless sequence of survival waves. Each frame Update asks whether anything in the
 * level still holds the current wave back; if not, a routine pauses, pays the bonus, raises the
 * wave number and deals freshly shuffled monsters into the spawners' queues. The spawners then
 * release them on their own, and their filled queues hold the next wave back. The wave number
 * drives both the bonus and the composition, so the order of steps in the routine matters.
 */
#include "game/survival/SurvivalModeManager.h"

#include "engine/scene/GameObject.h"
#include "game/core/Features.h"
#include "game/core/ListExtension.h"
#include "game/creatures/CreatureController.h"
#include "game/level/CreaturesManager.h"
#include "game/level/LevelAssets.h"
#include "game/level/LevelManager.h"
#include "game/level/SurvivalModeSeam.h"
#include "game/survival/MonsterSpawnerCreature.h"
#include "game/ui/common/AudioSourceExtension.h"
#include "game/ui/common/Loc.h"

#include <algorithm>
#include <string>

namespace quorvale {

int SurvivalModeManager::InitialWave() {
    return Features::Get().initialWave;
}

// Wave 7 gives 5 * 7 = 35 zombies, (7 - 6) / 3 + 1 = 1 speed zombie and (7 - 1) / 3 + 1 = 3
// skeletons, 39 in all. Skeletons reach their cap of 10 at wave 28.
std::vector<CreatureId> SurvivalModeManager::WaveComposition(int wave) {
    std::vector<CreatureId> monsters;
    ExecuteNTimes(ZOMBIES_PER_WAVE * wave, [&] { monsters.push_back(CreatureId::ZOMBIE_MONSTER); });
    // The guard is needed because integer division truncates towards zero: wave 4 would give -2 /
    // 3 + 1 = 1 speed zombie.
    if (wave >= 7) {
        ExecuteNTimes((wave - 6) / 3 + 1, [&] { monsters.push_back(CreatureId::SPEED_ZOMBIE_MONSTER); });
    }
    if (wave >= 2) {
        ExecuteNTimes(std::min((wave - 1) / 3 + 1, MAX_SKELETONS),
                      [&] { monsters.push_back(CreatureId::SKELETON_MONSTER); });
    }
    return monsters;
}

void SurvivalModeManager::Awake() {
    levelManager = gameObject().GetComponent<LevelManager>();
    if (!levelManager) {
        levelManager = LevelManager::Get();
    }
    assets = LevelAssets::Get();
}

void SurvivalModeManager::Update() {
    if (NextWaveIsDue()) {
        StartNextWave();
    }
}

bool SurvivalModeManager::NextWaveIsDue() const {
    const LevelManager* level = levelManager.get();
    // Without a level or its creature list the answer is no, whereas an existing but empty list
    // lets the wave start.
    if (level == nullptr || level->creaturesManager == nullptr) {
        return false;
    }
    for (const engine::Weak<CreatureController>& listed : level->creaturesManager->creatures) {
        const CreatureController* creature = listed.get();
        if (creature == nullptr) {
            continue;
        }
        if (creature->props.survivalWaveBlocker) {
            return false;
        }
        // Queued monsters are not creatures in the list yet, so the spawners' queues have to be
        // checked as well.
        const auto* spawner = dynamic_cast<const MonsterSpawnerCreature*>(creature);
        if (spawner != nullptr && !spawner->HasEmptyQueue()) {
            return false;
        }
    }
    return true;
}

void SurvivalModeManager::AddOnStartWaveCallback(Callback callback) {
    onStartWaveAction.AddCallback(std::move(callback));
}

void SurvivalModeManager::RemoveOnStartWaveCallback(const Callback& callback) {
    onStartWaveAction.RemoveCallback(callback);
}

void SurvivalModeManager::StartNextWave() {
    // Update calls this every frame while a wave is due, also during the opening pause; the flag
    // keeps a second routine from starting.
    if (!startingNextWave) {
        StartRoutine(StartNextWaveRoutine());
    }
}

engine::Routine SurvivalModeManager::StartNextWaveRoutine() {
    startingNextWave = true;
    co_await engine::Wait(WAVE_START_PAUSE_SECONDS);
    if (LevelAssets* sounds = assets.get(); sounds != nullptr && sounds->nextWaveAudioSource != nullptr) {
        AudioSourceExtension::PlaySound(*sounds->nextWaveAudioSource);
    }
    LevelManager* level = levelManager.get();
    if (level != nullptr) {
        // Must come before the wave number changes, as it pays for the wave just cleared: 3000
        // after wave 3, and 0 before the first wave.
        level->AddScore(static_cast<long long>(currentWave) * WAVE_BONUS_PER_WAVE);
    }
    currentWave = currentWave == 0 ? InitialWave() : currentWave + 1;
    if (level != nullptr) {
        level->ShowOverlayText(Loc::Get(WAVE_TEXT_KEY) + " " + std::to_string(currentWave));
    }
    DealMonstersToSpawners();
    // Called after the deal, so listeners already find the new wave number and filled queues.
    onStartWaveAction.OnAction();
    // The flag stays up through this pause too, which spaces waves out even when no monster was
    // dealt.
    co_await engine::Wait(WAVE_START_PAUSE_SECONDS);
    startingNextWave = false;
}

void SurvivalModeManager::DealMonstersToSpawners() {
    LevelManager* level = levelManager.get();
    if (level == nullptr || level->creaturesManager == nullptr) {
        return;
    }
    std::vector<MonsterSpawnerCreature*> spawners;
    for (const engine::Weak<CreatureController>& listed : level->creaturesManager->creatures) {
        if (auto* spawner = dynamic_cast<MonsterSpawnerCreature*>(listed.get())) {
            spawners.push_back(spawner);
        }
    }
    if (spawners.empty()) {
        return;
    }
    // The sort in DealMonsters is stable, so this shuffle decides which of several equally long
    // queues is served first.
    ListExtension::Shuffle(spawners);
    const std::vector<CreatureId> monsters = GenerateMonstersToSpawn();
    monstersInThisWave = static_cast<int>(monsters.size());
    DealMonsters(spawners, monsters);
}

// The spawner list must not be empty when there are monsters, since its front is taken for each
// one. With empty queues A and B, five monsters go to A, B, B, A, A: after the second, both hold
// one and B is still in front.
void SurvivalModeManager::DealMonsters(std::vector<MonsterSpawnerCreature*>& spawners,
                                       const std::vector<CreatureId>& monsters) {
    for (const CreatureId id : monsters) {
        std::stable_sort(spawners.begin(), spawners.end(),
                         [](const MonsterSpawnerCreature* a, const MonsterSpawnerCreature* b) {
                             return a->GetQueueCount() < b->GetQueueCount();
                         });
        MonsterSpawnerCreature& first = *spawners.front();
        const engine::Vec2 cell = first.GetIntRoundedPosition();
        SerializableCreature record;
        record.id = id;
        record.x = cell.x;
        record.y = cell.y;
        first.EnqueueMonster(record);
    }
}

std::vector<CreatureId> SurvivalModeManager::GenerateMonstersToSpawn() const {
    std::vector<CreatureId> monsters = WaveComposition(currentWave);
    ListExtension::Shuffle(monsters);
    return monsters;
}

void SurvivalModeManager::ExecuteNTimes(int times, const std::function<void()>& callback) {
    for (int i = 0; i < times; ++i) {
        callback();
    }
}

void RegisterSurvivalMode() {
    SurvivalModeSeam seam;
    seam.add = [](engine::GameObject& levelObject) {
        return engine::Weak<SurvivalModeManager>(levelObject.AddComponent<SurvivalModeManager>());
    };
    seam.monstersInThisWave = [](const SurvivalModeManager& manager) { return manager.monstersInThisWave; };
    SurvivalModeSeam::Install(seam);
}

} // namespace quorvale
