/*
 * Gives the inherited pickup its mine texture, or null without level assets.
 */
#include "game/creatures/player/MineItem.h"

#include "game/level/LevelAssets.h"

namespace quorvale {

std::shared_ptr<const engine::Texture> MineItem::GetItemTexture() {
    return assets ? assets->mineItemTexture : nullptr;
}

} // namespace quorvale
