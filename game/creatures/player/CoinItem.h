#pragma once

#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Object.h"
#include "game/creatures/player/ItemCreature.h"

#include <optional>

namespace quorvale {

// A coin of one of seven values, told by its id. It drifts towards the hero from anywhere in the
// arena, passing through creatures but sliding along walls.
class CoinItem : public ItemCreature {
public:
    static constexpr float SCALE = 0.6f;
    static constexpr float MOVEMENT_SPEED = 4.5f;
    static constexpr engine::Vec2 SOLID_BOX_SIZE{0.4f, 0.4f};

    engine::Weak<engine::BoxCollider2D> nonTriggerCollider;

    // The coins an id is worth; none for an id that is not a coin.
    static std::optional<int> ValueOf(CreatureId id);

    // Picks the coin's look: the coin animator has a trigger per id.
    void Initialize(const SerializableCreature& creature) override;
    CreatureProperties GetCreatureProperties() override;
    void AddRequiredComponents() override;
    engine::Vec2 GetMovementVelocity() override;
    std::shared_ptr<const engine::AnimatorController> GetAnimator() override;
    void OnPlayerCollectedItem(PlayerCreature& player) override;
    void OnAddToInventory(PlayerCreature& player) override;
    bool ShouldAddScaleAnimation() override;
    engine::AudioSource* GetCollectSound() override;
};

} // namespace quorvale
