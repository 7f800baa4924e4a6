/*
 * Registers the creature classes by running three registrations in turn: the player's first, then
 * the projectiles', then the monsters'.
 */
#include "game/scenes/CreatureClasses.h"

#include "game/creatures/monsters/MonsterClasses.h"
#include "game/creatures/player/PlayerClasses.h"
#include "game/creatures/projectiles/ProjectileClasses.h"

namespace quorvale {

void RegisterCreatureClasses() {
    RegisterPlayerClasses();
    RegisterProjectileClasses();
    RegisterMonsterClasses();
}

} // namespace quorvale
