#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiCallback.h"

namespace engine {

class RectTransform;

// A value from 0 to 1 shown as a fill that grows from the left (and a handle at its end). A pointer
// that presses or drags it sets the value while it is usable.
class Slider : public Component, public PointerHandler {
public:
    float value() const { return value_; }
    // Clamped to 0..1; tells the listeners when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool IsUsable() const;
    // The fill's anchors follow the value; so does the handle's position.
    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);

    UiCallback<float> onValueChanged;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void SetFromPointer(Vec2 screen);
    void ShowValue();

    float value_ = 0.0f;
    bool interactable_ = true;
    Weak<RectTransform> fill_;
    Weak<RectTransform> handle_;
};

} // namespace engine
