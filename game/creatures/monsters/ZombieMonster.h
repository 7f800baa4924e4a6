#pragma once

#include "game/creatures/monsters/MonsterCreature.h"

namespace quorvale {

// Strikes what it bumps into: the contact starts the swing, and the swing's attack-range box hurts
// whatever it reaches.
class ZombieMonster : public MonsterCreature {
public:
    static constexpr const char* ATTACK_RANGE_NAME = "AttackRange";
    static constexpr engine::Vec2 BODY_SIZE{0.77f, 0.65f};

    std::shared_ptr<const engine::AnimatorController> GetAnimator() override;
    void AddCustomCollider() override;
    void AddRequiredComponents() override;
    void OnAttackRangeCollision(engine::Collider2D& collider) override;
    void OnCollisionEnter(const engine::Collision2D& collision) override;
    void OnCollisionStay(const engine::Collision2D& collision) override;
    int GetBountyMultiplier() override { return 1; }
    float GetMaxHealth() override { return 0.85f; }
    int GetMonsterDifficultyLevel() override { return 2; }

    // Starts the swing when the cooldown allows and the creature is an enemy; hurts nobody itself.
    void AttackIfIsPossible(CreatureController& creature);

private:
    void OnContact(const engine::Collision2D& collision);
};

} // namespace quorvale
