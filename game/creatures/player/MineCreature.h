#pragma once

#include "engine/physics/Collider2D.h"
#include "game/creatures/CreatureController.h"

namespace quorvale {

// A mine laid on a cell: harmless to the hero, it blows up without warning under a monster. Its
// blast spares bombs.
class MineCreature : public CreatureController {
public:
    static constexpr float SCALE = 0.5f;
    static constexpr float DAMAGE = 4.0f;
    static constexpr float RECOIL = 150.0f;
    static constexpr float TRIGGER_RADIUS = 0.6f;
    static constexpr float BLAST_RADIUS = 1.6f;

    CreatureProperties GetCreatureProperties() override;
    void AddRequiredComponents() override;
    // Only a monster sets the mine off; while it blasts, what it catches is hit.
    void OnTriggerEnter(engine::Collider2D& other) override;
};

} // namespace quorvale
