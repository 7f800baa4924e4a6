#pragma once

#include "game/creatures/player/ItemCreature.h"

namespace quorvale {

// A heart: it heals the hero by one, never above the maximum, and is used up even at full health.
class HeartItem : public ItemCreature {
public:
    static constexpr float HEALING = 1.0f;

    std::shared_ptr<const engine::Texture> GetItemTexture() override;
    void OnPlayerCollectedItem(PlayerCreature& player) override;
    bool ShouldAddToInventory() override;
    engine::AudioSource* GetCollectSound() override;
};

} // namespace quorvale
