#pragma once

#include "game/creatures/player/ItemCreature.h"

namespace quorvale {

// One mine for the inventory.
class MineItem : public ItemCreature {
public:
    std::shared_ptr<const engine::Texture> GetItemTexture() override;
};

} // namespace quorvale
