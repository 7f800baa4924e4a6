/*
 * Ties each projectile id to a function that attaches the matching class, so that the creature
 * factory can build projectiles from an id alone. It has to run before the factory is first asked
 * for one of these ids.
 */
#include "game/creatures/projectiles/ProjectileClasses.h"

#include "game/creatures/projectiles/ArrowProjectile.h"
#include "game/creatures/projectiles/MagicProjectile.h"
#include "game/creatures/projectiles/ShurikenProjectile.h"
#include "game/level/CreatureSpecification.h"

namespace quorvale {

void RegisterProjectileClasses() {
    CreatureSpecification::SetCreatureClass(CreatureId::ARROW_PROJECTILE,
                                            &CreatureSpecification::Attach<ArrowProjectile>);
    CreatureSpecification::SetCreatureClass(CreatureId::MAGIC_PROJECTILE,
                                            &CreatureSpecification::Attach<MagicProjectile>);
    CreatureSpecification::SetCreatureClass(CreatureId::SHURIKEN_PROJECTILE,
                                            &CreatureSpecification::Attach<ShurikenProjectile>);
}

} // namespace quorvale
