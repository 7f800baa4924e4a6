#pragma once

#include "engine/platform/Obscured.h"
#include "game/core/CreatureId.h"

#include <map>

namespace quorvale {

// What the hero holds in one round: placeable items by id, and the round's coins as a plain
// number under COIN_ITEM_1. Counts are held obscured, since they are worth something to a memory
// editor, and never fall below 0.
class PlayerInventory {
public:
    std::map<CreatureId, engine::Obscured<int>> items;

    void Add(CreatureId id);
    void Remove(CreatureId id);
    void ChangeAmount(CreatureId id, int amount);
    // 0 for an id never seen, without making an entry for it.
    int Count(CreatureId id) const;
    void IncreaseCoins(int amount);
    int Coins() const;
};

} // namespace quorvale
