/*
 * Enlarges a label's font size or an element's scale for a moment and then puts it back. Awake
 * stores the base size, StartAnimation runs Pulse as a routine, and Pulse opens the `animating`
 * gate that lets UpdateAnimation write sizes. Each size is computed from the stored base, not from
 * the current one, so pulses do not add up.
 */
#include "game/ui/common/PopUpAnimation.h"

#include "engine/scene/GameObject.h"

namespace quorvale {

void PopUpAnimation::StartAnimation() {
    StartRoutine(Pulse());
}

void PopUpAnimation::Awake() {
    CustomAnimation::Awake();
    if (type == Type::TEXT) {
        targetText = gameObject().GetComponent<engine::Text>();
        if (engine::Text* text = targetText.get()) {
            initialFontSize = text->fontSize();
        }
    } else {
        uiElement = gameObject().GetComponent<engine::RectTransform>();
        if (engine::RectTransform* element = uiElement.get()) {
            initialLocalScale = element->localScale();
        }
    }
    // The pulse looks the same everywhere, whatever the scene data holds.
    speed = 3.0f;
    min = 1.0f;
    max = 1.07f;
}

void PopUpAnimation::UpdateAnimation() {
    if (!animating) {
        return;
    }
    const float p = Swing(CurveTime());
    if (type == Type::UI_ELEMENT) {
        if (engine::RectTransform* element = uiElement.get()) {
            const engine::Vec3 s = initialLocalScale;
            // Comes to s * (1.07 + p): a base scale of 1 gives 1.07 when the swing p is 0. The
            // font size below follows the same formula.
            element->SetLocalScale(s + s * (max - min) + s * p);
        }
    } else if (engine::Text* text = targetText.get()) {
        const float f = initialFontSize;
        text->SetFontSize(p * f + (f + f * (max - min)));
    }
}

void PopUpAnimation::Reset() {
    CustomAnimation::Reset();
    if (type == Type::UI_ELEMENT) {
        if (engine::RectTransform* element = uiElement.get()) {
            element->SetLocalScale(initialLocalScale);
        }
    } else if (engine::Text* text = targetText.get()) {
        text->SetFontSize(initialFontSize);
    }
}

engine::Routine PopUpAnimation::Pulse() {
    Reset();
    animating = true;
    co_await engine::Wait(0.07f);
    animating = false;
    // UpdateAnimation writes nothing once the gate is shut, so without this the last enlarged size
    // would stay.
    Reset();
}

} // namespace quorvale
