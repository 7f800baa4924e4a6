/*
 * Drives a group's alpha from the curve time once StartAnimation has looked up the group, reset
 * the curve and opened the gate.
 */
#include "game/ui/common/UiFadeAnimation.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

namespace quorvale {

void UiFadeAnimation::StartAnimation() {
    GetComponents();
    Reset();
    animating = true;
}

void UiFadeAnimation::GetComponents() {
    uiGroup = gameObject().GetComponent<engine::UiGroup>();
}

void UiFadeAnimation::UpdateAnimation() {
    if (!animating) {
        return;
    }
    if (engine::UiGroup* group = uiGroup.get()) {
        // Negative curve times count as 0, so a fade holds its starting alpha until the curve
        // reaches 0.
        const float progress = std::max(CurveTime(), 0.0f);
        group->SetAlpha(appearing_ ? progress : 1.0f - progress);
    }
}

} // namespace quorvale
