#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas;

// Where a rectangle sits on the screen: its pivot's screen position, the screen pixels per local
// unit (canvas scale factor times every local scale on the way) and its size in local units.
struct UiPlacement {
    Vec2 pivotScreen;
    Vec2 scale{1.0f, 1.0f};
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};

    // The rectangle in local units, relative to the pivot.
    Rect localRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
    Vec2 LocalToScreen(Vec2 local) const {
        return {pivotScreen.x + local.x * scale.x, pivotScreen.y + local.y * scale.y};
    }
    Rect screenRect() const;
    // The placement of a child rectangle laid out inside this one.
    UiPlacement Child(Vec2 anchorMin, Vec2 anchorMax, Vec2 childPivot, Vec2 anchoredPosition, Vec2 sizeDelta,
                      Vec2 localScale) const;
};

// The layout rectangle of a UI object, relative to the rectangle of its parent. Anchors and pivot
// are fractions ((0, 0) bottom left, (1, 1) top right); the anchored position is the pivot's
// offset from the anchor point in canvas units. The local scale is the object's transform scale.
// Objects below a canvas that lack one take their parent's rectangle.
class RectTransform : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vec2 v) { anchorMin_ = v; }
    Vec2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vec2 v) { anchorMax_ = v; }
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    Vec2 pivot() const { return pivot_; }
    void SetPivot(Vec2 v) { pivot_ = v; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 v) { anchoredPosition_ = v; }
    // The size minus the part the anchors spread over the parent.
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 v) { sizeDelta_ = v; }
    Vec3 localScale() const;
    void SetLocalScale(Vec3 scale);

    // Size in canvas units with the current anchors and parent.
    Vec2 size() const { return Placement().size; }
    // Keeps the anchors and changes sizeDelta so that the size becomes `size`.
    void SetSize(Vec2 size);
    // The rectangle in local units, relative to the pivot.
    Rect rect() const { return Placement().localRect(); }
    // The rectangle on the screen in pixels (origin bottom left): the world rectangle of a
    // screen-space canvas.
    Rect screenRect() const { return Placement().screenRect(); }
    // The pivot's screen position; setting it moves the anchored position.
    Vec2 position() const { return Placement().pivotScreen; }
    void SetPosition(Vec2 screen);
    // False when the rectangle is scaled to nothing and the point has no local counterpart.
    bool ScreenPointToLocalPoint(Vec2 screen, Vec2& local) const;

    // Set once at creation: anchors, pivot, position and size in one call.
    RectTransform& Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta);
    // Stretches over the whole parent, with insets.
    RectTransform& Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The canvas this rectangle is drawn on, or null outside any canvas.
    Canvas* canvas() const;
    UiPlacement Placement() const;
    // The placement of the rectangle that this one is laid out in.
    UiPlacement ParentPlacement() const;

private:
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100.0f, 100.0f};
};

} // namespace engine
