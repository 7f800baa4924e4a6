#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class GlowOutline;
} // namespace engine

namespace quorvale {

class CreatureController;

// Readable crowds: a monster that winds up a strike glows in a warning colour for the whole swing,
// so the hero can step away in time. Needs the creature's sprite on the same object.
class AttackWindUpCue : public engine::Component {
public:
    static constexpr engine::Color WARNING_COLOR{1.0f, 0.25f, 0.1f, 1.0f};
    static constexpr int OUTLINE_WIDTH = 1;

    explicit AttackWindUpCue(CreatureController& creature);

    void Awake() override;
    void LateUpdate() override;

private:
    engine::Weak<CreatureController> creature_;
    engine::Weak<engine::GlowOutline> glow_;
};

} // namespace quorvale
