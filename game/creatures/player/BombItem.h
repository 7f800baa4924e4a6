#pragma once

#include "game/creatures/player/ItemCreature.h"

namespace quorvale {

// One bomb for the inventory.
class BombItem : public ItemCreature {
public:
    std::shared_ptr<const engine::Texture> GetItemTexture() override;
};

} // namespace quorvale
