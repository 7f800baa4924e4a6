/*
 * Counts presses and releases whatever the state, but runs a callback only if the button is usable
 * at that moment.
 */
#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiGroup.h"

namespace engine {

bool Button::IsUsable() const {
    return interactable_ && UiGroup::AllowsInteraction(gameObject());
}

void Button::OnPointerDown(const PointerEvent&) {
    ++pressCount_;
    if (IsUsable()) {
        onPointerDown.Invoke();
    }
}

void Button::OnPointerUp(const PointerEvent&) {
    // Runs even while unusable, so a button disabled mid-press does not stay pressed; an unmatched
    // release cannot push the count below zero.
    if (pressCount_ > 0) {
        --pressCount_;
    }
    if (IsUsable()) {
        onPointerUp.Invoke();
    }
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) {
        onClick.Invoke();
    }
}

void Button::LateUpdate() {
    Color tint = !IsUsable() ? kDisabledTint : pressed() ? kPressedTint : Color::White();
    for (Graphic* graphic : gameObject().GetComponents<Graphic>()) {
        graphic->SetStateTint(tint);
    }
}

} // namespace engine
