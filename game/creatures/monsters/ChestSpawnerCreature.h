#pragma once

#include "game/creatures/CreatureController.h"

namespace quorvale {

class ChestCreature;

// Puts a chest on its cell at every wave start after the first, unless its last chest still stands.
class ChestSpawnerCreature : public CreatureController {
public:
    engine::Weak<CreatureController> addedChest;

    CreatureProperties GetCreatureProperties() override;
    void AddRequiredComponents() override;
    void OnInitialized() override;
    void AddChestIfPossible();
};

} // namespace quorvale
