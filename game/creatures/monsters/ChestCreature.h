#pragma once

#include "game/creatures/CreatureController.h"

#include <vector>

namespace quorvale {

// A block that breaks with one hit and leaves one to three items.
class ChestCreature : public CreatureController {
public:
    static constexpr float MAX_HEALTH = 0.1f;
    static constexpr int MAX_EXTRA_ITEMS = 2;

    std::vector<CreatureId> possibleLootItems{CreatureId::BOMB_ITEM, CreatureId::MINE_ITEM,
                                              CreatureId::DESTROYABLE_STONE_ITEM, CreatureId::HEART_ITEM};

    CreatureProperties GetCreatureProperties() override;
    void AddRequiredComponents() override;
    std::optional<std::vector<CreatureId>> GetLootItems() override;
};

} // namespace quorvale
