/*
 * Checks that RegisterPlayerClasses gives creature classes to the player's ids and to no others.
 * The class table is emptied first, so whatever it holds afterwards was put there by that one
 * call.
 */
#include "game/creatures/player/PlayerClasses.h"

#include "game/creatures/player/BombCreature.h"
#include "game/creatures/player/CoinItem.h"
#include "game/creatures/player/MineCreature.h"
#include "game/creatures/player/PlayerCreature.h"
#include "game/level/CreatureSpecification.h"
#include "support/ScopedCreatureClass.h"

#include <gtest/gtest.h>

#include <list>

namespace quorvale {
namespace {

using testing::ScopedCreatureClass;

TEST(PlayerClasses, GiveTheHeroItemsBombsAndMinesTheirClassesAndNoOtherId) {
    // The holders live until the test ends, so they outlast the registration and all the checks.
    std::list<ScopedCreatureClass> emptied;
    for (int32_t value = 0; value < kCreatureIdCount; ++value) {
        emptied.emplace_back(static_cast<CreatureId>(value), nullptr);
    }
    RegisterPlayerClasses();
    using Factory = CreatureSpecification;
    // Compares function addresses: each creature type has its own instance of Attach, which
    // identifies the class.
    EXPECT_EQ(Factory::GetCreatureClass(CreatureId::PLAYER), &Factory::Attach<PlayerCreature>);
    EXPECT_EQ(Factory::GetCreatureClass(CreatureId::BOMB), &Factory::Attach<BombCreature>);
    EXPECT_EQ(Factory::GetCreatureClass(CreatureId::MINE), &Factory::Attach<MineCreature>);
    // Counting over the whole id range catches a class given to an id that is not checked by name:
    // 3 + 4 + 7 = 14.
    int withClass = 0;
    for (int32_t value = 0; value < kCreatureIdCount; ++value) {
        withClass += Factory::GetCreatureClass(static_cast<CreatureId>(value)) != nullptr ? 1 : 0;
    }
    // The hero, the bomb, the mine, four items and seven coins.
    EXPECT_EQ(withClass, 14);
    for (CreatureId coin : {CreatureId::COIN_ITEM_1, CreatureId::COIN_ITEM_7}) {
        EXPECT_EQ(Factory::GetCreatureClass(coin), &Factory::Attach<CoinItem>);
    }
    EXPECT_EQ(CoinItem::ValueOf(CreatureId::COIN_ITEM_3), 500);
    // An id that is no coin has no value at all, which differs from a coin worth 0.
    EXPECT_EQ(CoinItem::ValueOf(CreatureId::HEART_ITEM), std::nullopt);
}

} // namespace
} // namespace quorvale
