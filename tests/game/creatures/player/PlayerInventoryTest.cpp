/*
 * Checks the inventory's counting by itself, without a scene. Items and coins share one store
 * keyed by creature id, and reading an absent id must not create an entry.
 */
#include "game/creatures/player/PlayerInventory.h"

#include <gtest/gtest.h>

namespace quorvale {
namespace {

TEST(PlayerInventory, CountsNeverFallBelowZeroAndUnknownIdsCountZeroWithoutAnEntry) {
    PlayerInventory inventory;
    EXPECT_EQ(inventory.Count(CreatureId::MINE_ITEM), 0);
    EXPECT_TRUE(inventory.items.empty());

    inventory.Add(CreatureId::BOMB_ITEM);
    inventory.Add(CreatureId::BOMB_ITEM);
    // 2 - 5 would be -3; the count stops at 0.
    inventory.ChangeAmount(CreatureId::BOMB_ITEM, -5);
    EXPECT_EQ(inventory.Count(CreatureId::BOMB_ITEM), 0);
    inventory.Remove(CreatureId::MINE_ITEM);
    EXPECT_EQ(inventory.Count(CreatureId::MINE_ITEM), 0);
    // Gives 1, so the earlier removal from nothing left no debt behind.
    inventory.Add(CreatureId::MINE_ITEM);
    EXPECT_EQ(inventory.Count(CreatureId::MINE_ITEM), 1);
}

TEST(PlayerInventory, CoinsAreAPlainNumberUnderTheFirstCoinId) {
    PlayerInventory inventory;
    inventory.IncreaseCoins(250);
    inventory.IncreaseCoins(250);
    EXPECT_EQ(inventory.Coins(), 500);
    EXPECT_EQ(inventory.Count(CreatureId::COIN_ITEM_1), 500);
    // Other coin ids do not feed the total.
    inventory.Add(CreatureId::COIN_ITEM_2);
    EXPECT_EQ(inventory.Coins(), 500);
}

} // namespace
} // namespace quorvale
