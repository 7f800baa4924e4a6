#pragma once

#include "game/ui/common/UiFadeAnimation.h"

namespace quorvale {

// Fades its object's UI group out.
class UiDisappearAnimation : public UiFadeAnimation {
public:
    UiDisappearAnimation() : UiFadeAnimation(false) {}
};

} // namespace quorvale
