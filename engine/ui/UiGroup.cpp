/*
 * Climbs from the object through its parents and refuses interaction at the first enabled group
 * that is not interactable; disabled groups do not count.
 */
#include "engine/ui/UiGroup.h"

#include "engine/scene/GameObject.h"

namespace engine {

bool UiGroup::AllowsInteraction(const GameObject& object) {
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        const UiGroup* group = t->gameObject().GetComponent<UiGroup>();
        if (group != nullptr && group->enabled() && !group->interactable()) {
            return false;
        }
    }
    return true;
}

} // namespace engine
