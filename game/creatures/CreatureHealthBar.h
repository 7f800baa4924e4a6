#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace quorvale {

class CreatureController;

// The thin bar over a creature's head, on a child object of the creature: a full-width backing
// and a filled part that shrinks from the right as health falls.
class CreatureHealthBar : public engine::Component {
public:
    // The bar's width in texture pixels.
    static constexpr int WIDTH = 20;
    // Gap between the top of the sprite and the bar, in world units.
    static constexpr float GAP_ABOVE_SPRITE = 0.1f;

    engine::Weak<CreatureController> targetCreature;
    // The "Foreground" and "Background" children, placed through their transforms.
    engine::Weak<engine::GameObject> foregroundTransform;
    engine::Weak<engine::GameObject> backgroundTransform;
    // Nothing is drawn before Initialize has run.
    bool initialized = false;

    void Initialize(CreatureController& target);
    void Update() override;
};

} // namespace quorvale
