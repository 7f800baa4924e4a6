#include "game/scenes/CreatureClasses.h"

#include "game/creatures/projectiles/ProjectileClasses.h"

namespace quorvale {

void RegisterCreatureClasses() {
    RegisterProjectileClasses();
}

} // namespace quorvale
