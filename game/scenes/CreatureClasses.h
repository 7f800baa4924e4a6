#pragma once

namespace quorvale {

// Fills the creature factory with the class of every kind the game has. Kinds still to come keep no
// class, so their records are skipped like those of an unknown id:
//   PLAYER: PlayerCreature; ZOMBIE_MONSTER, SPEED_ZOMBIE_MONSTER, SKELETON_MONSTER, SPIDER_MONSTER:
//   the monsters of those names; CHEST: ChestCreature; MONSTER_SPAWNER, CHEST_SPAWNER: the spawner
//   creatures; SPAWN: SpawnCreature; BOMB, MINE: BombCreature, MineCreature; DESTROYABLE_STONE:
//   DestroyableStoneCreature; BOMB_ITEM, MINE_ITEM, HEART_ITEM, DESTROYABLE_STONE_ITEM and
//   COIN_ITEM_1 to COIN_ITEM_7 (the id tells the value): the items of those names.
void RegisterCreatureClasses();

} // namespace quorvale
