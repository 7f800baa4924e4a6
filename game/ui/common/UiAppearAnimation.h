#pragma once

#include "game/ui/common/UiFadeAnimation.h"

namespace quorvale {

// Fades its object's UI group in.
class UiAppearAnimation : public UiFadeAnimation {
public:
    UiAppearAnimation() : UiFadeAnimation(true) {}
};

} // namespace quorvale
