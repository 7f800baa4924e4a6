#pragma once

#include "game/creatures/CreatureProperties.h"
#include "game/creatures/player/PlayerCreature.h"

namespace quorvale::bench {

// The hero as a crowd sees it: a heavy box that never moves and never dies.
class StillHero : public PlayerCreature {
public:
    CreatureProperties GetCreatureProperties() override {
        CreatureProperties props;
        props.attackable = true;
        props.immortal = true;
        props.receivesRecoil = false;
        return props;
    }
    void AddRequiredComponents() override {
        AddPhysicsBody({.fakeKinematic = true, .extraHeavy = true});
        AddBoxShape({.size = {0.8f, 0.8f}});
    }
    void HandleInput() override {}
    void HandleMovement() override {}
};

} // namespace quorvale::bench
