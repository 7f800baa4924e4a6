/*
 * Declares a pickup whose yield is set by STONES; what it does not override, such as the collect
 * sound, stays inherited.
 */
#pragma once

#include "game/creatures/player/ItemCreature.h"

namespace quorvale {

// Three stones for the inventory.
class DestroyableStoneItem : public ItemCreature {
public:
    static constexpr int STONES = 3;

    bool ShouldAddScaleAnimation() override;
    std::shared_ptr<const engine::Texture> GetItemTexture() override;
    void OnAddToInventory(PlayerCreature& player) override;
};

} // namespace quorvale
