/*
 * Starting looks up the group, resets the curve and opens the gate; updates then write one minus
 * the curve time as alpha, so 0.25 gives 0.75.
 */
#include "game/ui/common/UiDisappearAnimation.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

namespace quorvale {

void UiDisappearAnimation::StartAnimation() {
    GetComponents();
    Reset();
    animating = true;
}

void UiDisappearAnimation::GetComponents() {
    uiGroup = gameObject().GetComponent<engine::UiGroup>();
}

void UiDisappearAnimation::UpdateAnimation() {
    if (!animating) {
        return;
    }
    if (engine::UiGroup* group = uiGroup.get()) {
        group->SetAlpha(1.0f - std::max(CurveTime(), 0.0f));
    }
}

} // namespace quorvale
