#pragma once

#include "engine/render/Sprite.h"
#include "game/creatures/CreatureController.h"

namespace quorvale {

// A development stand-in for the monsters of the Arena: it stands still, takes hits and dies in
// smoke. Made by the Arena only, never by the creature factory.
class ArenaTarget : public CreatureController {
public:
    static constexpr float MAX_HEALTH = 3.0f;
    static constexpr float HIT_COOLDOWN_SECONDS = 0.1f;

    // Set before Initialize: the prop the target shows.
    engine::Sprite look;

    CreatureProperties GetCreatureProperties() override;
    void AddRequiredComponents() override;
};

} // namespace quorvale
