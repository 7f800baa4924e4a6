#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiCallback.h"

namespace engine {

class GameObject;

// An on/off switch: a click flips it while it is usable. It shows one object while on and another
// while off (a tick, or the knob of a switch at either end).
class Toggle : public Component, public PointerHandler {
public:
    bool isOn() const { return isOn_; }
    // Tells the listeners when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool IsUsable() const;
    void SetGraphics(GameObject* onGraphic, GameObject* offGraphic);

    UiCallback<bool> onValueChanged;

    void OnPointerClick(const PointerEvent&) override;
    bool takesDrags() const override { return false; }

private:
    void ShowState();

    bool isOn_ = false;
    bool interactable_ = true;
    Weak<GameObject> onGraphic_;
    Weak<GameObject> offGraphic_;
};

} // namespace engine
