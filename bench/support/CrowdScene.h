#pragma once

// The crowd benchmark's scene, shared by bench_game and its build for the browser: GRASSLAND with N
// zombies placed at its six monster spawners, a hero standing still at the spawn, the waves off so
// that the crowd is exactly N. Frames are 0.02 s, so each runs exactly one physics step.
#include "bench/support/StillHero.h"
#include "engine/app/Application.h"
#include "engine/app/LaunchOptions.h"
#include "game/core/Features.h"
#include "game/creatures/CreatureController.h"
#include "game/creatures/monsters/MonsterCreature.h"
#include "game/level/CreatureSpecification.h"
#include "game/level/CreaturesManager.h"
#include "game/level/LevelManager.h"
#include "game/persistence/UserData.h"
#include "game/scenes/CreatureClasses.h"
#include "game/scenes/LevelScene.h"

#include <filesystem>
#include <vector>

namespace quorvale::bench {

inline constexpr float kCrowdFrameSeconds = 0.02f;
inline constexpr int kCrowdWarmUpFrames = 100;
inline constexpr int kCrowdMeasuredFrames = 300;

// The release preset without waves, so that the crowd is exactly the monsters placed.
inline const Features& CrowdPreset() {
    static const Features preset = [] {
        Features features = Features::RELEASE;
        features.survivalModeEnabled = false;
        return features;
    }();
    return preset;
}

// The preset, a data directory of its own and the still hero in place of the player's.
inline void PrepareCrowd(const std::filesystem::path& data) {
    std::filesystem::create_directories(data);
    Features::SetActive(CrowdPreset());
    engine::LaunchOptions::Current().dataDirectory = data.string();
    UserData::Get().Load();
    RegisterCreatureClasses();
    CreatureSpecification::SetCreatureClass(CreatureId::PLAYER, &CreatureSpecification::Attach<StillHero>);
}

// Opens the level in `app` and places `count` zombies at its spawners in turn.
inline std::vector<MonsterCreature*> LoadCrowd(engine::Application& app, int count) {
    app.scenes().Register("Level", BuildLevelScene);
    app.scenes().LoadImmediate("Level");
    LevelManager& level = *LevelManager::Get();
    std::vector<Vec2> spawners;
    for (const auto& listed : level.creaturesManager->creatures) {
        if (const CreatureController* creature = listed.get();
            creature->serializable.id == CreatureId::MONSTER_SPAWNER) {
            spawners.push_back(creature->GetIntRoundedPosition());
        }
    }
    std::vector<MonsterCreature*> monsters;
    for (int i = 0; i < count; ++i) {
        SerializableCreature record;
        record.id = CreatureId::ZOMBIE_MONSTER;
        record.x = spawners[static_cast<size_t>(i) % spawners.size()].x;
        record.y = spawners[static_cast<size_t>(i) % spawners.size()].y;
        monsters.push_back(dynamic_cast<MonsterCreature*>(level.AddCreature(record, true)));
    }
    return monsters;
}

} // namespace quorvale::bench
