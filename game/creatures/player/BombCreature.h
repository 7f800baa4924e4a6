#pragma once

#include "engine/core/Routine.h"
#include "engine/physics/Collider2D.h"
#include "game/creatures/CreatureController.h"

namespace quorvale {

// A thrown bomb: a solid body that a sword can knock about, blowing up by itself after its fuse.
// Its blast reaches bombs as well.
class BombCreature : public CreatureController {
public:
    static constexpr float FUSE_SECONDS = 1.5f;
    static constexpr float SCALE = 0.6f;
    static constexpr float DAMAGE = 4.0f;
    static constexpr float RECOIL = 150.0f;
    static constexpr float BODY_RADIUS = 0.6f;
    static constexpr float BODY_OFFSET_Y = -0.15f;
    static constexpr float BLAST_RADIUS = 1.6f;

    CreatureProperties GetCreatureProperties() override;
    void OnInitialized() override;
    void AddRequiredComponents() override;
    // While the blast lasts, what it catches is hit.
    void OnTriggerEnter(engine::Collider2D& other) override;

private:
    engine::Routine ExplodeAfterTime();
};

} // namespace quorvale
