/*
 * Turns a pointer position into a value from 0 to 1 and shows it through the anchors of the fill
 * and the handle. Presses and drags share SetFromPointer, which ignores them while the slider is
 * not usable; SetValue from code has no such check.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGroup.h"

namespace engine {

bool Slider::IsUsable() const {
    return interactable_ && UiGroup::AllowsInteraction(gameObject());
}

void Slider::SetValue(float value) {
    float old = value_;
    SetValueWithoutNotify(value);
    // The comparison comes after clamping, so SetValue(1.5) on a slider already at 1 stays silent.
    // Fill and handle are up to date before the listeners run.
    if (value_ != old) {
        onValueChanged.Invoke(value_);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = math::Clamp01(value);
    ShowValue();
}

void Slider::SetFillRect(RectTransform* fill) {
    fill_ = fill;
    ShowValue();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handle_ = handle;
    ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    SetFromPointer(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
    SetFromPointer(event.position);
}

void Slider::SetFromPointer(Vec2 screen) {
    const RectTransform* rect = gameObject().GetComponent<RectTransform>();
    if (!IsUsable() || rect == nullptr) {
        return;
    }
    Rect r = rect->screenRect();
    if (r.width > 0.0f) {
        // At x 100 and 200 wide, a pointer at 150 gives 0.25; one dragged past an end is clamped
        // by SetValue.
        SetValue((screen.x - r.x) / r.width);
    }
}

void Slider::ShowValue() {
    if (RectTransform* fill = fill_.get()) {
        fill->SetAnchors({0.0f, fill->anchorMin().y}, {value_, fill->anchorMax().y});
    }
    if (RectTransform* handle = handle_.get()) {
        handle->SetAnchors({value_, handle->anchorMin().y}, {value_, handle->anchorMax().y});
    }
}

} // namespace engine
