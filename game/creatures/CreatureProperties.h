#pragma once

namespace quorvale {

// The fixed values of a creature's kind that the level reads.
struct CreatureProperties {
    // Score added when the creature dies.
    int bounty = 0;
    // Weighs a monster's share of the supermode charge.
    int monsterDifficultyLevel = 0;
    // The creature blocks its path-finding cell; adding or deleting it marks the grid dirty.
    bool pathfindingCollidable = false;
};

} // namespace quorvale
