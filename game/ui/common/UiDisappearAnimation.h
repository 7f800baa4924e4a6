#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/UiGroup.h"
#include "game/ui/common/CustomAnimation.h"

namespace quorvale {

// Fades its object's UI group out over 1 / speed seconds. Once complete it keeps writing alphas
// beyond the range, which the group shows as fully opaque or transparent.
class UiDisappearAnimation : public CustomAnimation {
public:
    engine::Weak<engine::UiGroup> uiGroup;
    bool animating = false;

    void StartAnimation();
    void GetComponents();

    void UpdateAnimation() override;
};

} // namespace quorvale
