/*
 * Routes one named float track to the alpha of the UI group on its own object, answering false for
 * other names or when that group is absent.
 */
#include "game/ui/level/AnimatedUiGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UiGroup.h"

namespace quorvale {

bool AnimatedUiGroup::SetAnimatedFloat(std::string_view property, float value) {
    engine::UiGroup* group = gameObject().GetComponent<engine::UiGroup>();
    if (property != ALPHA_PROPERTY || group == nullptr) {
        return false;
    }
    group->SetAlpha(value);
    return true;
}

} // namespace quorvale
