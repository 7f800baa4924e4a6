#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiGroup.h"
#include "game/ui/common/CustomAnimation.h"

namespace quorvale {

// Rises at (max - min) x speed units per second and fades out once the wait has passed. It never
// ends by itself: the owner destroys the object.
class FlyUpDisappearAnimation : public CustomAnimation {
public:
    // A UI label fades through its UI group, a sprite in the level through its tint.
    enum class Type { UI = 0, INGAME = 1 };

    Type type = Type::UI;
    // Curve time during which the object stays fully visible.
    float waitUntilDisappearing = 0.0f;
    float initialY = 0.0f;
    engine::Weak<engine::UiGroup> uiGroup;
    engine::Weak<engine::SpriteRenderer> rendererComponent;
    bool animating = false;

    // Rises from the object's current height.
    void StartAnimation();
    void GetComponents();

    void UpdateAnimation() override;
    void Reset() override;
};

} // namespace quorvale
