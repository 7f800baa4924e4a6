/*
 * Routes each change of a count through ChangeAmount, which stops at 0; the coins are simply the
 * COIN_ITEM_1 entry.
 */
#include "game/creatures/player/PlayerInventory.h"

#include <algorithm>

namespace quorvale {

void PlayerInventory::Add(CreatureId id) {
    ChangeAmount(id, 1);
}

void PlayerInventory::Remove(CreatureId id) {
    ChangeAmount(id, -1);
}

void PlayerInventory::ChangeAmount(CreatureId id, int amount) {
    // The lookup makes an entry for a new id. A count of 2 changed by -5 becomes 0.
    engine::Obscured<int>& count = items[id];
    count = std::max(count + amount, 0);
}

int PlayerInventory::Count(CreatureId id) const {
    const auto found = items.find(id);
    return found != items.end() ? found->second.Get() : 0;
}

void PlayerInventory::IncreaseCoins(int amount) {
    ChangeAmount(CreatureId::COIN_ITEM_1, amount);
}

int PlayerInventory::Coins() const {
    return Count(CreatureId::COIN_ITEM_1);
}

} // namespace quorvale
