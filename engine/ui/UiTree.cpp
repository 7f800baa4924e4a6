/*
 * Walks a canvas depth first and hands each active object to a callback together with its
 * inherited state. Every call of Visit works on its own copy of the parent's node, so what one
 * child changes never reaches its siblings. Placement, opacity and flags are settled before the
 * callback, the mask's clip after it.
 */
#include "engine/ui/UiTree.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiGroup.h"

#include <algorithm>

namespace engine {
namespace {

void Visit(GameObject& object, const UiNode& parent, bool isRoot,
           const std::function<void(const UiNode&)>& visit) {
    if (!object.activeInHierarchy() || (!isRoot && object.GetComponent<Canvas>() != nullptr)) {
        return;
    }
    UiNode node = parent;
    node.object = &object;
    // The root keeps the placement the caller passed in. An object without a RectTransform
    // likewise keeps its parent's.
    if (!isRoot) {
        if (const RectTransform* rect = object.GetComponent<RectTransform>()) {
            Vec3 s = rect->localScale();
            node.placement = parent.placement.Child(rect->anchorMin(), rect->anchorMax(), rect->pivot(),
                                                    rect->anchoredPosition(), rect->sizeDelta(), {s.x, s.y});
        }
    }
    node.screenRect = node.placement.screenRect();
    if (const UiGroup* group = object.GetComponent<UiGroup>(); group != nullptr && group->enabled()) {
        // Clamping before multiplying stops an overshoot from brightening the subtree: 1.2 over
        // 0.5 gives 0.5, not 0.6.
        node.alpha *= std::clamp(group->alpha(), 0.0f, 1.0f);
        node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts();
        node.interactable = node.interactable && group->interactable();
    }
    visit(node);
    if (const RectMask* mask = object.GetComponent<RectMask>(); mask != nullptr && mask->enabled()) {
        // Applied after the visit, so a mask clips its children but not its own object.
        node.clip = Intersect(node.clip, node.screenRect);
    }
    for (Transform* child : object.transform().children()) {
        Visit(child->gameObject(), node, false, visit);
    }
}

} // namespace

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x);
    float y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax());
    float y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that do not overlap give a size of zero, never a negative one.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void WalkUiTree(const Canvas& canvas, const UiPlacement& root,
                const std::function<void(const UiNode&)>& visit) {
    UiNode start;
    start.placement = root;
    start.clip = root.screenRect();
    Visit(canvas.gameObject(), start, true, visit);
}

} // namespace engine
