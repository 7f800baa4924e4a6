#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SpriteRenderer;
} // namespace engine

namespace quorvale {

class PlayerCreature;

// Readable crowds: while a monster stands over the hero, the hero gets a bright outline and a ring
// on the ground, so a thumb can still find it. Supermode's own glow wins while it lasts.
class HeroCrowdHighlight : public engine::Component {
public:
    // Centres closer than this overlap: a cell-sized monster covers part of the hero.
    static constexpr float OVERLAP_DISTANCE = 0.9f;
    static constexpr engine::Color OUTLINE_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color MARKER_COLOR{251.0f / 255.0f, 242.0f / 255.0f, 54.0f / 255.0f, 0.85f};
    static constexpr const char* MARKER_OBJECT_NAME = "CrowdMarker";

    explicit HeroCrowdHighlight(PlayerCreature& player);

    bool crowded() const { return crowded_; }

    void Awake() override;
    void LateUpdate() override;

private:
    bool MonsterOverlaps() const;

    engine::Weak<PlayerCreature> player_;
    engine::Weak<engine::SpriteRenderer> marker_;
    bool crowded_ = false;
};

} // namespace quorvale
