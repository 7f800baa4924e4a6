#pragma once

#include "game/creatures/CreatureController.h"

namespace quorvale {

// The hero's start cell; visible only when the preset shows the level's markers.
class SpawnCreature : public CreatureController {
public:
    CreatureProperties GetCreatureProperties() override { return {}; }
    void AddRequiredComponents() override;
};

} // namespace quorvale
