/*
 * Computes where a UI rectangle lies on the screen from its anchors, pivot, offset and size.
 * Placement asks ParentPlacement for the enclosing rectangle, which in turn asks the next one up,
 * until a canvas supplies the root; Child then applies one level of layout on the way back.
 * Nothing is cached here, so each query walks the ancestors again and sees their current values.
 * The setters that take a size or a screen position run the same calculation backwards.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

// A negative scale swaps the two corners, so the minimum and the absolute differences keep the
// width and height from going negative.
Rect UiPlacement::screenRect() const {
    Rect local = localRect();
    Vec2 a = LocalToScreen({local.x, local.y});
    Vec2 b = LocalToScreen({local.xMax(), local.yMax()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// In a parent 200 wide with its pivot in the middle, anchors 0.25 to 0.75 spread over 100 units; a
// sizeDelta of 20 makes the child 120 wide. With a child pivot of 0.5 the anchor point is -100 +
// 0.5 * 200 = 0, the parent's centre.
UiPlacement UiPlacement::Child(Vec2 anchorMin, Vec2 anchorMax, Vec2 childPivot, Vec2 anchoredPosition,
                               Vec2 sizeDelta, Vec2 localScale) const {
    Rect parent = localRect();
    Vec2 spread{(anchorMax.x - anchorMin.x) * size.x, (anchorMax.y - anchorMin.y) * size.y};
    Vec2 anchorPoint{parent.x + (anchorMin.x + (anchorMax.x - anchorMin.x) * childPivot.x) * size.x,
                     parent.y + (anchorMin.y + (anchorMax.y - anchorMin.y) * childPivot.y) * size.y};
    UiPlacement child;
    child.pivotScreen = LocalToScreen(anchorPoint + anchoredPosition);
    child.scale = {scale.x * localScale.x, scale.y * localScale.y};
    child.size = sizeDelta + spread;
    child.pivot = childPivot;
    return child;
}

Vec3 RectTransform::localScale() const {
    return transform().localScale();
}

void RectTransform::SetLocalScale(Vec3 scale) {
    transform().SetLocalScale(scale);
}

Canvas* RectTransform::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

UiPlacement RectTransform::ParentPlacement() const {
    if (gameObject().GetComponent<Canvas>() != nullptr) {
        return {};
    }
    // Ancestors with neither component are passed over. Without any canvas above, the current
    // screen size stands in for one.
    for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        if (const RectTransform* rect = t->gameObject().GetComponent<RectTransform>()) {
            return rect->Placement();
        }
        if (const Canvas* c = t->gameObject().GetComponent<Canvas>()) {
            return c->RootPlacement();
        }
    }
    return Canvas::RootPlacementFor(Canvas::CurrentScreenSize());
}

UiPlacement RectTransform::Placement() const {
    // On the canvas object itself the root placement wins, and the anchors, offset and size stored
    // here have no effect on it.
    if (const Canvas* own = gameObject().GetComponent<Canvas>()) {
        return own->RootPlacement();
    }
    Vec3 s = localScale();
    return ParentPlacement().Child(anchorMin_, anchorMax_, pivot_, anchoredPosition_, sizeDelta_, {s.x, s.y});
}

// For a width of 150 in a parent 200 wide with anchors 0 to 1, sizeDelta becomes 150 - 200 = -50.
void RectTransform::SetSize(Vec2 size) {
    Vec2 parentSize = ParentPlacement().size;
    sizeDelta_ = {size.x - (anchorMax_.x - anchorMin_.x) * parentSize.x,
                  size.y - (anchorMax_.y - anchorMin_.y) * parentSize.y};
}

void RectTransform::SetPosition(Vec2 screen) {
    UiPlacement parent = ParentPlacement();
    if (parent.scale.x == 0.0f || parent.scale.y == 0.0f) {
        return;
    }
    Vec2 current = Placement().pivotScreen;
    // The offset is measured in the parent's units, so the screen distance is divided by the
    // parent's scale, not by this object's own.
    anchoredPosition_ +=
        Vec2{(screen.x - current.x) / parent.scale.x, (screen.y - current.y) / parent.scale.y};
}

bool RectTransform::ScreenPointToLocalPoint(Vec2 screen, Vec2& local) const {
    UiPlacement p = Placement();
    if (p.scale.x == 0.0f || p.scale.y == 0.0f) {
        local = {};
        return false;
    }
    local = {(screen.x - p.pivotScreen.x) / p.scale.x, (screen.y - p.pivotScreen.y) / p.scale.y};
    return true;
}

RectTransform& RectTransform::Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition,
                                  Vec2 sizeDelta) {
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    pivot_ = pivot;
    anchoredPosition_ = anchoredPosition;
    sizeDelta_ = sizeDelta;
    return *this;
}

RectTransform& RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin_ = {0.0f, 0.0f};
    anchorMax_ = {1.0f, 1.0f};
    pivot_ = {0.5f, 0.5f};
    // Insets of 10 left and 30 right in a parent 200 wide give an offset of -10 and a sizeDelta of
    // -40: 160 wide, centred at 90, thus from 10 to 170.
    anchoredPosition_ = {(left - right) * 0.5f, (bottom - top) * 0.5f};
    sizeDelta_ = {-(left + right), -(bottom + top)};
    return *this;
}

} // namespace engine
