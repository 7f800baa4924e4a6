/*
 * Fills the creature factory with one attach function per id, so that creating a creature by id
 * attaches the matching component class. It has to run before the first of these creatures is
 * created.
 */
#include "game/creatures/player/PlayerClasses.h"

#include "game/creatures/player/BombCreature.h"
#include "game/creatures/player/BombItem.h"
#include "game/creatures/player/CoinItem.h"
#include "game/creatures/player/DestroyableStoneItem.h"
#include "game/creatures/player/HeartItem.h"
#include "game/creatures/player/MineCreature.h"
#include "game/creatures/player/MineItem.h"
#include "game/creatures/player/PlayerCreature.h"
#include "game/level/CreatureSpecification.h"

namespace quorvale {

void RegisterPlayerClasses() {
    using Factory = CreatureSpecification;
    Factory::SetCreatureClass(CreatureId::PLAYER, &Factory::Attach<PlayerCreature>);
    Factory::SetCreatureClass(CreatureId::BOMB, &Factory::Attach<BombCreature>);
    Factory::SetCreatureClass(CreatureId::MINE, &Factory::Attach<MineCreature>);
    Factory::SetCreatureClass(CreatureId::HEART_ITEM, &Factory::Attach<HeartItem>);
    Factory::SetCreatureClass(CreatureId::BOMB_ITEM, &Factory::Attach<BombItem>);
    Factory::SetCreatureClass(CreatureId::MINE_ITEM, &Factory::Attach<MineItem>);
    Factory::SetCreatureClass(CreatureId::DESTROYABLE_STONE_ITEM, &Factory::Attach<DestroyableStoneItem>);
    // The seven coin ids share one class; a new coin id has to join this list, or the factory gets
    // no class for it from here.
    for (const CreatureId coin :
         {CreatureId::COIN_ITEM_1, CreatureId::COIN_ITEM_2, CreatureId::COIN_ITEM_3, CreatureId::COIN_ITEM_4,
          CreatureId::COIN_ITEM_5, CreatureId::COIN_ITEM_6, CreatureId::COIN_ITEM_7}) {
        Factory::SetCreatureClass(coin, &Factory::Attach<CoinItem>);
    }
}

} // namespace quorvale
