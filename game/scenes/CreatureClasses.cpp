#include "game/scenes/CreatureClasses.h"

#include "game/creatures/monsters/MonsterClasses.h"
#include "game/creatures/projectiles/ProjectileClasses.h"

namespace quorvale {

void RegisterCreatureClasses() {
    RegisterProjectileClasses();
    RegisterMonsterClasses();
}

} // namespace quorvale
