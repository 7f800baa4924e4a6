#pragma once

#include "engine/render/Sprite.h"
#include "game/creatures/CreatureController.h"

#include <array>

namespace quorvale {

// A block the hero places; monsters attack it. It cracks as it loses health, one frame per quarter.
class DestroyableStoneCreature : public CreatureController {
public:
    static constexpr float BASE_MAX_HEALTH = 6.0f;
    static constexpr int FRAME_PIXELS = 16;
    static constexpr int FRAME_COUNT = 4;

    // Intact first, most cracked last; empty without the stone's texture.
    std::array<engine::Sprite, FRAME_COUNT> sprites;

    // The frame for a health: 0 down to the top quarter, 3 in the lowest.
    static int FrameFor(float health, float maxHealth);

    CreatureProperties GetCreatureProperties() override;
    void AddRequiredComponents() override;
    void Update() override;
    void StartDyingAnimation() override;
};

} // namespace quorvale
