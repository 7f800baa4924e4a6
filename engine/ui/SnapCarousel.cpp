/*
 * Keeps a row of evenly spaced elements and a selected index, with one horizontal offset shared by
 * dragging, snapping and layout. A drag changes the offset directly, its end picks a target
 * element, and Update then eases the offset towards that target's position. Arrange writes the
 * offset to the content and places and scales the children from it. Selection changes go through
 * SetTarget, which tells the listeners.
 */
#include "engine/ui/SnapCarousel.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SnapCarousel::SetContent(RectTransform* content) {
    content_ = content;
    Arrange();
}

int SnapCarousel::elementCount() const {
    const RectTransform* content = content_.get();
    if (content == nullptr) {
        return 0;
    }
    int count = 0;
    for (const Transform* child : content->transform().children()) {
        if (child->gameObject().activeSelf()) {
            ++count;
        }
    }
    return count;
}

int SnapCarousel::NearestIndex() const {
    int count = elementCount();
    if (count == 0 || spacing_ <= 0.0f) {
        return 0;
    }
    // The offset becomes more negative towards later elements: with a spacing of 200, an offset of
    // -330 gives 1.65 and rounds to index 2. Dragging past either end is clamped to the first or
    // last element.
    return std::clamp(static_cast<int>(std::lround(-offset_ / spacing_)), 0, count - 1);
}

int SnapCarousel::selectedIndex() const {
    return dragging_ ? NearestIndex() : target_;
}

void SnapCarousel::SetTarget(int index) {
    // An empty carousel gives the range 0 to 0, so the target is 0.
    target_ = std::clamp(index, 0, std::max(0, elementCount() - 1));
    if (target_ != reported_) {
        // Recorded before the listeners run, so one that selects the same index again does not set
        // off another round.
        reported_ = target_;
        onSelectionChanged.Invoke(target_);
    }
}

void SnapCarousel::ScrollTo(int index, bool animate) {
    dragging_ = false;
    SetTarget(index);
    if (!animate) {
        offset_ = TargetOffset();
    }
    Arrange();
}

void SnapCarousel::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    dragStartOffset_ = offset_;
}

void SnapCarousel::OnDrag(const PointerEvent& event) {
    const RectTransform* own = gameObject().GetComponent<RectTransform>();
    float scale = own != nullptr ? own->Placement().scale.x : 1.0f;
    if (dragging_ && scale != 0.0f) {
        // The pointer moves in screen pixels while the offset is in local units, so the scale is
        // divided out.
        offset_ += event.delta.x / scale;
        Arrange();
    }
}

void SnapCarousel::OnEndDrag(const PointerEvent&) {
    if (!dragging_) {
        return;
    }
    dragging_ = false;
    int from = target_;
    int nearest = NearestIndex();
    float moved = offset_ - dragStartOffset_;
    // A swipe always moves on by one, however short, once it passed the threshold.
    if (nearest == from && std::fabs(moved) > swipeThreshold_) {
        // Dragging left lowers the offset and leads to the next element. A step beyond either end
        // is clamped in SetTarget.
        nearest = moved < 0.0f ? from + 1 : from - 1;
    }
    SetTarget(nearest);
}

void SnapCarousel::Update() {
    if (dragging_) {
        return;
    }
    float goal = TargetOffset();
    // The exponential makes the easing independent of the frame rate: two frames of half the
    // length leave the same remaining distance as one whole frame. Unscaled time keeps it running
    // when game time is slowed or paused.
    float step = 1.0f - std::exp(-kDefaultSnapSpeed * Time::unscaledDeltaTime());
    offset_ += (goal - offset_) * step;
    // Easing alone only approaches the goal, so the last half unit is closed in one go.
    if (std::fabs(goal - offset_) < 0.5f) {
        offset_ = goal;
    }
}

void SnapCarousel::Arrange() {
    RectTransform* content = content_.get();
    if (content == nullptr) {
        return;
    }
    content->SetAnchoredPosition({offset_, content->anchoredPosition().y});
    int index = 0;
    for (Transform* child : content->transform().children()) {
        GameObject& object = child->gameObject();
        RectTransform* rect = object.GetComponent<RectTransform>();
        if (!object.activeSelf() || rect == nullptr) {
            continue;
        }
        float x = static_cast<float>(index) * spacing_;
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
        if (unselectedScale_ != 1.0f && spacing_ > 0.0f) {
            // With a spacing of 200 and an offset of -100, element 0 is half a step from the
            // centre; an unselected scale of 0.8 then gives 0.9. From one full step on, the scale
            // stays at the unselected value.
            float distance = std::min(1.0f, std::fabs(x + offset_) / spacing_);
            float s = math::Lerp(1.0f, unselectedScale_, distance);
            rect->SetLocalScale({s, s, 1.0f});
        }
        // Reached only by children that were laid out, so an inactive one leaves no gap in the
        // row.
        ++index;
    }
}

} // namespace engine
