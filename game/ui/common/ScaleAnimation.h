#pragma once

#include "game/ui/common/CustomAnimation.h"

namespace quorvale {

// An endless breathing of x and y between min and max with a period of 2 pi / speed seconds,
// starting at min at creation; z stays 1.
class ScaleAnimation : public CustomAnimation {
public:
    void UpdateAnimation() override;
};

} // namespace quorvale
