/*
 * Moves a content rectangle behind a window and keeps it within its scroll range. Dragging, the
 * wheel, SetVerticalPosition and the per-frame LateUpdate go through ScrollBy, which measures the
 * current offset afresh, clamps the wanted one and shifts the content by the difference. No scroll
 * position is stored, so content that was resized or moved elsewhere is brought back into bounds
 * by the next call.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

Vec2 ScrollView::Range() const {
    const RectTransform* view = gameObject().GetComponent<RectTransform>();
    const RectTransform* content = content_.get();
    if (view == nullptr || content == nullptr) {
        return {};
    }
    Vec2 viewSize = view->size();
    Vec2 contentSize = content->size();
    return {std::max(0.0f, contentSize.x - viewSize.x), std::max(0.0f, contentSize.y - viewSize.y)};
}

Vec2 ScrollView::Offset() const {
    const RectTransform* view = gameObject().GetComponent<RectTransform>();
    const RectTransform* content = content_.get();
    if (view == nullptr || content == nullptr) {
        return {};
    }
    UiPlacement viewPlace = view->Placement();
    Rect c = content->screenRect();
    Rect v = viewPlace.screenRect();
    if (viewPlace.scale.x == 0.0f || viewPlace.scale.y == 0.0f) {
        return {};
    }
    // Positive y: the content has moved up, showing more of its lower part.
    return {(v.x - c.x) / viewPlace.scale.x, (c.yMax() - v.yMax()) / viewPlace.scale.y};
}

void ScrollView::ScrollBy(Vec2 delta) {
    RectTransform* content = content_.get();
    if (content == nullptr) {
        return;
    }
    Vec2 range = Range();
    Vec2 offset = Offset();
    // The x offset counts leftwards and the y offset upwards, hence the opposite signs. A disabled
    // axis aims for 0, its resting place.
    Vec2 wanted{horizontal_ ? offset.x - delta.x : 0.0f, vertical_ ? offset.y + delta.y : 0.0f};
    Vec2 target{std::clamp(wanted.x, 0.0f, range.x), std::clamp(wanted.y, 0.0f, range.y)};
    // With a range of 300, an offset of 280 and a delta of 50, the target is clamped from 330 to
    // 300 and the content moves up by 20.
    Vec2 move{offset.x - target.x, target.y - offset.y};
    if (move.x != 0.0f || move.y != 0.0f) {
        // The move is in the window's units, so the content's parent needs the same scale as the
        // window.
        content->SetAnchoredPosition(content->anchoredPosition() + move);
    }
}

float ScrollView::verticalPosition() const {
    float range = Range().y;
    return range > 0.0f ? 1.0f - Offset().y / range : 1.0f;
}

void ScrollView::SetVerticalPosition(float position) {
    float range = Range().y;
    // ScrollBy takes a distance, so the current offset is subtracted: position 0.25 in a range of
    // 400 means offset 300, and from offset 100 that is a delta of 200.
    ScrollBy({0.0f, (1.0f - math::Clamp01(position)) * range - Offset().y});
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const RectTransform* view = gameObject().GetComponent<RectTransform>();
    if (view == nullptr) {
        return;
    }
    UiPlacement p = view->Placement();
    if (p.scale.x != 0.0f && p.scale.y != 0.0f) {
        ScrollBy({event.delta.x / p.scale.x, event.delta.y / p.scale.y});
    }
}

bool ScrollView::OnScroll(const PointerEvent& event) {
    // With nothing to scroll vertically the event is left for the parents, such as an outer list.
    if (!vertical_ || Range().y <= 0.0f) {
        return false;
    }
    // Turning the wheel away from you shows what lies above.
    ScrollBy({0.0f, -event.scrollDelta.y * wheelStep_});
    return true;
}

} // namespace engine
