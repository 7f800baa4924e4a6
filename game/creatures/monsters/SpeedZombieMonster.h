#pragma once

#include "game/creatures/monsters/ZombieMonster.h"

namespace quorvale {

// A zombie that runs: fast and frail in every wave.
class SpeedZombieMonster : public ZombieMonster {
public:
    static constexpr float MAX_HEALTH = 1.0f;
    static constexpr float MOVEMENT_SPEED = 2.5f;

    CreatureProperties GetCreatureProperties() override;
    std::shared_ptr<const engine::AnimatorController> GetAnimator() override;
    int GetBountyMultiplier() override { return 1; }
    int GetMonsterDifficultyLevel() override { return 2; }
};

} // namespace quorvale
