/*
 * Supplies the bomb pickup's texture; its other behaviour comes from ItemCreature.
 */
#include "game/creatures/player/BombItem.h"

#include "game/level/LevelAssets.h"

namespace quorvale {

std::shared_ptr<const engine::Texture> BombItem::GetItemTexture() {
    return assets ? assets->bombItemTexture : nullptr;
}

} // namespace quorvale
