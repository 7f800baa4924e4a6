#pragma once

namespace quorvale {

// Fills the creature factory with the class of every kind the game has. Kinds still to come keep no
// class, so their records are skipped like those of an unknown id:
//   ZOMBIE_MONSTER, SPEED_ZOMBIE_MONSTER, SKELETON_MONSTER, SPIDER_MONSTER: the monsters of those
//   names; CHEST: ChestCreature; MONSTER_SPAWNER, CHEST_SPAWNER: the spawner creatures; SPAWN:
//   SpawnCreature; DESTROYABLE_STONE: DestroyableStoneCreature.
void RegisterCreatureClasses();

} // namespace quorvale
