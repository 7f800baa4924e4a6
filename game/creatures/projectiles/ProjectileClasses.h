#pragma once

namespace quorvale {

// Gives the three projectile ids their classes in the creature factory.
void RegisterProjectileClasses();

} // namespace quorvale
