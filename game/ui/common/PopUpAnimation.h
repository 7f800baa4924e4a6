#pragma once

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/common/CustomAnimation.h"

namespace quorvale {

// A short enlargement pulse of a label's font size or an element's scale when a counter changes.
// Its curve values are fixed: speed 3, from 1 to 1.07.
class PopUpAnimation : public CustomAnimation {
public:
    enum class Type { TEXT = 0, UI_ELEMENT = 1 };

    // The label or layout it pulses must be on the object before this component is added: it is
    // found, and its base size taken, at creation.
    explicit PopUpAnimation(Type type = Type::TEXT) : type(type) {}

    Type type;
    engine::Weak<engine::Text> targetText;
    engine::Weak<engine::RectTransform> uiElement;
    bool animating = false;
    engine::Vec3 initialLocalScale{1.0f, 1.0f, 1.0f};
    float initialFontSize = 0.0f;

    // One pulse of 0.07 s of game time, after which the base size is back.
    void StartAnimation();

    void Awake() override;
    void UpdateAnimation() override;
    void Reset() override;

private:
    engine::Routine Pulse();
};

} // namespace quorvale
