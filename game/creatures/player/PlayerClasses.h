#pragma once

namespace quorvale {

// Gives the hero, the items, the bombs and the mines their classes in the creature factory.
void RegisterPlayerClasses();

} // namespace quorvale
