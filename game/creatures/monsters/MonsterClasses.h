#pragma once

namespace quorvale {

// Gives the monsters, the level's markers, chests and stones their classes in the creature factory.
void RegisterMonsterClasses();

} // namespace quorvale
