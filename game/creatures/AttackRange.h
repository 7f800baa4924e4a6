#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace quorvale {

class CreatureController;

// Passes what enters a creature's attack-range trigger on to the creature; it sits on a child of
// the creature, next to the trigger box.
class AttackRange : public engine::Component {
public:
    engine::Weak<CreatureController> creature;

    void Awake() override;
    void OnTriggerEnter(engine::Collider2D& collider) override;
};

} // namespace quorvale
