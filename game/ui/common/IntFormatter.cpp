/*
 * Fills the label once in Awake, so a later change to the value does not reach the text.
 */
#include "game/ui/common/IntFormatter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/common/Loc.h"

namespace quorvale {

void IntFormatter::Awake() {
    if (auto* label = gameObject().GetComponent<engine::Text>()) {
        label->SetText(Loc::FormatNumber(value, 0));
    }
}

} // namespace quorvale
