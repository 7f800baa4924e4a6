#pragma once

#include "game/creatures/monsters/MonsterCreature.h"

namespace quorvale {

// A fast biter: it bites what it runs into, once per attack cooldown, and hurts at once.
class SpiderMonster : public MonsterCreature {
public:
    static constexpr float MOVEMENT_SPEED = 2.0f;
    static constexpr float BODY_RADIUS = 0.6f;

    std::shared_ptr<const engine::AnimatorController> GetAnimator() override;
    void AddCustomCollider() override;
    CreatureProperties GetCreatureProperties() override;
    int GetBountyMultiplier() override { return 1; }
    float GetMaxHealth() override { return 1.0f; }
    int GetMonsterDifficultyLevel() override { return 1; }
    void OnCollisionEnter(const engine::Collision2D& collision) override;
    void OnCollisionStay(const engine::Collision2D& collision) override;

    void BiteIfIsPossible(CreatureController& creature);

private:
    void OnContact(const engine::Collision2D& collision);
};

} // namespace quorvale
