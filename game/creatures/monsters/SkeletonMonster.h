#pragma once

#include "game/creatures/monsters/MonsterCreature.h"

#include <optional>

namespace quorvale {

// Shoots magic balls along a clear row or column at the hero within reach, and at stones it bumps
// into. It takes no part in the jam rule with other monsters.
class SkeletonMonster : public MonsterCreature {
public:
    static constexpr engine::Vec2 BODY_SIZE{0.77f, 0.65f};
    // Longest path, in cells, along which it shoots.
    static constexpr size_t MAX_SHOT_CELLS = 8;
    static constexpr float SHOT_DELAY_SECONDS = 0.17f;

    std::shared_ptr<const engine::AnimatorController> GetAnimator() override;
    void AddCustomCollider() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision2D& collision) override;
    void OnCollisionStay(const engine::Collision2D& collision) override;
    int GetBountyMultiplier() override { return 5; }
    float GetMaxHealth() override { return 2.0f; }
    int GetMonsterDifficultyLevel() override { return 3; }

    bool CanShoot() const;
    void CheckIfShouldShoot();
    // The way to shoot at the hero, or none: a path of at most 8 cells, all on the row or the
    // column the skeleton shares with the hero. An empty path shows no clear line.
    std::optional<Direction> AimAtHero() const;
    void Shoot(Direction projectileDirection);

private:
    void OnContact(const engine::Collision2D& collision);
    engine::Routine ShootRoutine(Direction direction);
};

} // namespace quorvale
