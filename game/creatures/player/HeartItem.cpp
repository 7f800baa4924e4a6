/*
 * Implements a pickup that acts at once: collecting it runs the common item handling and then
 * heals the player, and it declines a place in the inventory.
 */
#include "game/creatures/player/HeartItem.h"

#include "game/creatures/player/PlayerCreature.h"
#include "game/level/LevelAssets.h"

namespace quorvale {

std::shared_ptr<const engine::Texture> HeartItem::GetItemTexture() {
    return assets ? assets->heartItemTexture : nullptr;
}

void HeartItem::OnPlayerCollectedItem(PlayerCreature& player) {
    ItemCreature::OnPlayerCollectedItem(player);
    player.Heal(HEALING);
}

bool HeartItem::ShouldAddToInventory() {
    return false;
}

engine::AudioSource* HeartItem::GetCollectSound() {
    return assets ? assets->heartItemAudioSource.get() : nullptr;
}

} // namespace quorvale
