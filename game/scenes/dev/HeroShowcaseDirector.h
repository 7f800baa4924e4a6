#pragma once

#include "engine/scene/Component.h"

namespace quorvale {

// Plays the showcase's hero by its timetable, through the same operations as the buttons.
class HeroShowcaseDirector : public engine::Component {
public:
    static constexpr float FIRST_ATTACK_SECONDS = 0.5f;
    static constexpr float ATTACK_INTERVAL_SECONDS = 1.0f;
    static constexpr float BOMB_SECONDS = 1.2f;
    static constexpr float BOMB_DISTANCE = 2.5f;
    static constexpr float MINE_SECONDS = 2.2f;
    static constexpr float SUPERMODE_SECONDS = 3.0f;

    void Update() override;

private:
    float elapsed_ = 0.0f;
    float nextAttack_ = FIRST_ATTACK_SECONDS;
    bool threwBomb_ = false;
    bool laidMine_ = false;
    bool startedSupermode_ = false;
};

} // namespace quorvale
