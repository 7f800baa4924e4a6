#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiCallback.h"

namespace engine {

class RectTransform;

// A horizontal row of elements of which one at a time snaps to the centre. The elements are the
// active children of the content object, in child order, one `spacing` apart. A drag moves the
// row with the finger; on release it snaps to the element nearest the centre, or to the next one
// in the drag's direction once the drag passed `swipeThreshold`. Snapping runs on real time, so
// it also works in a paused game.
class SnapCarousel : public Component, public PointerHandler {
public:
    static constexpr float kDefaultSpacing = 400.0f;
    static constexpr float kDefaultSwipeThreshold = 30.0f;
    static constexpr float kDefaultSnapSpeed = 12.0f;

    void SetContent(RectTransform* content);
    RectTransform* content() const { return content_.get(); }
    // Distance between the centres of neighbouring elements, in canvas units.
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    float swipeThreshold() const { return swipeThreshold_; }
    void SetSwipeThreshold(float threshold) { swipeThreshold_ = threshold; }
    // Elements away from the centre shrink to this scale.
    void SetUnselectedScale(float scale) { unselectedScale_ = scale; }

    int elementCount() const;
    // The element that is or will be centred: while a finger drags, the one nearest the centre.
    int selectedIndex() const;
    // Snaps to an element (clamped to the elements there are); at once when not animated.
    void ScrollTo(int index, bool animate = true);
    bool snapping() const { return !dragging_ && offset_ != TargetOffset(); }

    UiCallback<int> onSelectionChanged;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void Update() override;
    void LateUpdate() override { Arrange(); }

private:
    int NearestIndex() const;
    float TargetOffset() const { return -static_cast<float>(target_) * spacing_; }
    void SetTarget(int index);
    void Arrange();

    Weak<RectTransform> content_;
    float spacing_ = kDefaultSpacing;
    float swipeThreshold_ = kDefaultSwipeThreshold;
    float unselectedScale_ = 1.0f;
    // The row's x offset in canvas units: -index x spacing centres that element.
    float offset_ = 0.0f;
    float dragStartOffset_ = 0.0f;
    int target_ = 0;
    int reported_ = 0;
    bool dragging_ = false;
};

} // namespace engine
