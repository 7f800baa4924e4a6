#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class RectTransform;

// A window onto content larger than itself: a finger drags the content, the mouse wheel scrolls
// it. The content never leaves a gap at the window's edges; content smaller than the window sits
// at its top left. Put a RectMask on the same object to hide what lies outside.
class ScrollView : public Component, public PointerHandler {
public:
    static constexpr float kDefaultWheelStep = 60.0f;

    void SetContent(RectTransform* content) { content_ = content; }
    RectTransform* content() const { return content_.get(); }
    bool vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    // Canvas units per wheel step.
    float wheelStep() const { return wheelStep_; }
    void SetWheelStep(float step) { wheelStep_ = step; }

    // 1 at the top of the content, 0 at its bottom.
    float verticalPosition() const;
    void SetVerticalPosition(float position);
    // Moves the content by canvas units and keeps it within bounds.
    void ScrollBy(Vec2 delta);

    void OnDrag(const PointerEvent& event) override;
    bool OnScroll(const PointerEvent& event) override;
    void LateUpdate() override { ScrollBy({}); }

private:
    // How far the content can move down and left of its top-left resting place, in canvas units.
    Vec2 Range() const;
    // The content's current offset from its resting place.
    Vec2 Offset() const;

    Weak<RectTransform> content_;
    bool vertical_ = true;
    bool horizontal_ = false;
    float wheelStep_ = kDefaultWheelStep;
};

} // namespace engine
