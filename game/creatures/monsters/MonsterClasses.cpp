/*
 * Fills the creature factory's table for this group of kinds. Each call pairs a CreatureId with
 * the address of the Attach instance for one class; passing the address creates no creature yet.
 * The factory's setter is static, so the function needs no object and returns nothing.
 */
#include "game/creatures/monsters/MonsterClasses.h"

#include "game/creatures/monsters/ChestCreature.h"
#include "game/creatures/monsters/ChestSpawnerCreature.h"
#include "game/creatures/monsters/DestroyableStoneCreature.h"
#include "game/creatures/monsters/SkeletonMonster.h"
#include "game/creatures/monsters/SpawnCreature.h"
#include "game/creatures/monsters/SpeedZombieMonster.h"
#include "game/creatures/monsters/SpiderMonster.h"
#include "game/creatures/monsters/ZombieMonster.h"
#include "game/level/CreatureSpecification.h"
#include "game/survival/MonsterSpawnerCreature.h"

namespace quorvale {

// A new kind in this group needs its own line here as well as its class. MonsterCreature has no
// entry, because its pure virtual methods mean that only classes derived from it can be created.
void RegisterMonsterClasses() {
    using Factory = CreatureSpecification;
    Factory::SetCreatureClass(CreatureId::ZOMBIE_MONSTER, &Factory::Attach<ZombieMonster>);
    Factory::SetCreatureClass(CreatureId::SPEED_ZOMBIE_MONSTER, &Factory::Attach<SpeedZombieMonster>);
    Factory::SetCreatureClass(CreatureId::SKELETON_MONSTER, &Factory::Attach<SkeletonMonster>);
    Factory::SetCreatureClass(CreatureId::SPIDER_MONSTER, &Factory::Attach<SpiderMonster>);
    Factory::SetCreatureClass(CreatureId::MONSTER_SPAWNER, &Factory::Attach<MonsterSpawnerCreature>);
    Factory::SetCreatureClass(CreatureId::SPAWN, &Factory::Attach<SpawnCreature>);
    Factory::SetCreatureClass(CreatureId::CHEST_SPAWNER, &Factory::Attach<ChestSpawnerCreature>);
    Factory::SetCreatureClass(CreatureId::CHEST, &Factory::Attach<ChestCreature>);
    Factory::SetCreatureClass(CreatureId::DESTROYABLE_STONE, &Factory::Attach<DestroyableStoneCreature>);
}

} // namespace quorvale
