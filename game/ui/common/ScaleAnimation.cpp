/*
 * Maps the swing onto a size, min at 0 and max at 1, and writes it as the object's x and y scale.
 */
#include "game/ui/common/ScaleAnimation.h"

#include "engine/scene/Transform.h"

namespace quorvale {

void ScaleAnimation::UpdateAnimation() {
    const float p = Swing(CurveTime());
    const float size = min + (max - min) * p;
    transform().SetLocalScale({size, size, 1.0f});
}

} // namespace quorvale
