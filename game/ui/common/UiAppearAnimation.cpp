/*
 * Starting looks up the group, resets the curve and opens the gate; each update then writes the
 * curve time, held at 0 or above, as alpha.
 */
#include "game/ui/common/UiAppearAnimation.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

namespace quorvale {

void UiAppearAnimation::StartAnimation() {
    GetComponents();
    Reset();
    animating = true;
}

void UiAppearAnimation::GetComponents() {
    uiGroup = gameObject().GetComponent<engine::UiGroup>();
}

void UiAppearAnimation::UpdateAnimation() {
    if (!animating) {
        return;
    }
    if (engine::UiGroup* group = uiGroup.get()) {
        group->SetAlpha(std::max(CurveTime(), 0.0f));
    }
}

} // namespace quorvale
