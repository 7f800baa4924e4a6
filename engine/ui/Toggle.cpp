/*
 * Holds an on/off state and keeps two display objects in step with it. A click on a usable toggle
 * goes through SetIsOn, which updates state and graphics before it notifies, so listeners already
 * see the new value.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UiGroup.h"

namespace engine {

bool Toggle::IsUsable() const {
    return interactable_ && UiGroup::AllowsInteraction(gameObject());
}

void Toggle::SetIsOn(bool value) {
    if (value == isOn_) {
        return;
    }
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    ShowState();
}

void Toggle::SetGraphics(GameObject* onGraphic, GameObject* offGraphic) {
    onGraphic_ = onGraphic;
    offGraphic_ = offGraphic;
    ShowState();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) {
        SetIsOn(!isOn_);
    }
}

void Toggle::ShowState() {
    // Either graphic may be unset or already destroyed.
    if (GameObject* on = onGraphic_.get()) {
        on->SetActive(isOn_);
    }
    if (GameObject* off = offGraphic_.get()) {
        off->SetActive(!isOn_);
    }
}

} // namespace engine
