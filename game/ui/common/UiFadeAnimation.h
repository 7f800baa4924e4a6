#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/UiGroup.h"
#include "game/ui/common/CustomAnimation.h"

namespace quorvale {

// Fades its object's UI group in or out over 1 / speed seconds. Once complete it keeps writing
// alphas beyond the range, which the group shows as fully opaque or transparent.
class UiFadeAnimation : public CustomAnimation {
public:
    engine::Weak<engine::UiGroup> uiGroup;
    bool animating = false;

    void StartAnimation();
    void GetComponents();

    void UpdateAnimation() override;

protected:
    explicit UiFadeAnimation(bool appearing) : appearing_(appearing) {}

private:
    bool appearing_;
};

} // namespace quorvale
