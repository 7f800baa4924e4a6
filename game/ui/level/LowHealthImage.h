#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiGroup.h"

namespace quorvale {

class LevelManager;

// The warning over the whole screen while the hero has less than one heart left: shown, and
// pulsing, exactly while the health is below 1.
class LowHealthImage : public engine::Component {
public:
    static constexpr float LOW_HEALTH = 1.0f;

    engine::Weak<LevelManager> levelManager;
    engine::Weak<engine::UiGroup> uiGroup;
    engine::Weak<engine::Animator> animator;

    void Awake() override;
    void Start() override;
    void Update() override;
};

} // namespace quorvale
