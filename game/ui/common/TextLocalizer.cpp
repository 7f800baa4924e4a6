/*
 * Looks for a label on the object itself before searching its children, and does nothing when
 * neither has one.
 */
#include "game/ui/common/TextLocalizer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/common/Loc.h"

namespace quorvale {

void TextLocalizer::Awake() {
    engine::Text* label = gameObject().GetComponent<engine::Text>();
    if (label == nullptr) {
        label = gameObject().GetComponentInChildren<engine::Text>(true);
    }
    if (label != nullptr) {
        label->SetText(Loc::Get(key));
    }
}

} // namespace quorvale
