#pragma once

#include "game/core/HeroId.h"

#include <string>
#include <vector>

namespace quorvale {

class UserData;

// One goal the player can work towards between rounds, with how far they are.
struct Quest {
    std::string title;
    int progress = 0;
    int target = 1;
    bool done() const { return progress >= target; }
};

// What the quests dialog lists: the next hero to unlock, the next map, the cheapest next upgrade
// of the hero the menu stands on (while it is unlocked), and the next score milestone on the chosen map. A
// full bar means the coins are there to buy it now; an empty list means everything is done.
class Quests {
public:
    // Score milestones, each the next goal once the one before is beaten.
    static constexpr int SCORE_MILESTONES[] = {500, 1000, 2500, 5000, 10000, 25000, 50000, 100000};

    // `hero` is the one the menu's hero carousel stands on, whose upgrade prices the menu installs.
    static std::vector<Quest> Current(const UserData& data, HeroId hero, bool isRelease);
    static int NextScoreMilestone(int highscore);
};

} // namespace quorvale
