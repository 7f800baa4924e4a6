/*
 * Implements a pickup worth several stones: one collection puts STONES units into the inventory.
 */
#include "game/creatures/player/DestroyableStoneItem.h"

#include "game/creatures/player/PlayerCreature.h"
#include "game/level/LevelAssets.h"

namespace quorvale {

bool DestroyableStoneItem::ShouldAddScaleAnimation() {
    return true;
}

std::shared_ptr<const engine::Texture> DestroyableStoneItem::GetItemTexture() {
    return assets ? assets->destroyableStoneItemTexture : nullptr;
}

void DestroyableStoneItem::OnAddToInventory(PlayerCreature& player) {
    // Each pass adds one unit, so a single pickup makes three Add calls.
    for (int stone = 0; stone < STONES; ++stone) {
        player.inventory.Add(CreatureId::DESTROYABLE_STONE_ITEM);
    }
}

} // namespace quorvale
