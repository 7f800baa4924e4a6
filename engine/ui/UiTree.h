#pragma once

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

#include <functional>

namespace engine {

class Canvas;
class GameObject;

// One active object of a canvas as the walk meets it, with everything its parents impose.
struct UiNode {
    GameObject* object = nullptr;
    UiPlacement placement;
    Rect screenRect;
    // The product of the alphas of every UI group on the way.
    float alpha = 1.0f;
    // What the masks on the way leave visible, in screen pixels.
    Rect clip;
    bool blocksRaycasts = true;
    bool interactable = true;
};

// Visits the canvas's active objects in draw order (parents before children, siblings in order),
// skipping the subtrees of nested canvases, which draw themselves.
void WalkUiTree(const Canvas& canvas, const UiPlacement& root,
                const std::function<void(const UiNode&)>& visit);

Rect Intersect(const Rect& a, const Rect& b);

} // namespace engine
