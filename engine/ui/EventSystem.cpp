/*
 * Routes mouse, touch and virtual-finger input to the PointerHandler components of UI objects.
 * PreUpdate replays the frame's input events in order, and the desktop controls then add theirs
 * through the same pointer functions. A press finds the topmost graphic, climbs to an object with
 * a handler and stores it in the map of live pointers. Later moves and lifts go to the stored
 * objects; only the click check casts again. These objects are held weakly, and Send does nothing
 * for null or inactive ones.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTree.h"

#include <algorithm>

namespace engine {
namespace {

// Collects the handlers before any of them is called, so a callback that adds components does not
// disturb the loop over them.
std::vector<PointerHandler*> HandlersOn(GameObject* object) {
    std::vector<PointerHandler*> handlers;
    if (object == nullptr || !object->activeInHierarchy()) {
        return handlers;
    }
    for (const auto& component : object->components()) {
        // PointerHandler is a base of its own beside Component, so a cross-cast is needed to find
        // it. Disabled components and those about to be destroyed get no events.
        if (auto* handler = dynamic_cast<PointerHandler*>(component.get());
            handler != nullptr && component->enabled() && !component->destroyRequested()) {
            handlers.push_back(handler);
        }
    }
    return handlers;
}

// The object itself or its nearest parent with a handler that passes `accepts`.
template <class Accepts> GameObject* HandlerObject(GameObject* from, Accepts accepts) {
    // Climbs until a handler accepts. The test may have effects of its own: Scroll delivers its
    // event inside it.
    for (GameObject* object = from; object != nullptr;
         object = object->transform().parent() ? &object->transform().parent()->gameObject() : nullptr) {
        for (PointerHandler* handler : HandlersOn(object)) {
            if (accepts(*handler)) {
                return object;
            }
        }
    }
    return nullptr;
}

GameObject* AnyHandlerObject(GameObject* from) {
    return HandlerObject(from, [](const PointerHandler&) { return true; });
}

bool TakesDrags(GameObject* object) {
    auto handlers = HandlersOn(object);
    return std::any_of(handlers.begin(), handlers.end(),
                       [](const PointerHandler* h) { return h->takesDrags(); });
}

template <class Call> void Send(GameObject* object, Call call) {
    for (PointerHandler* handler : HandlersOn(object)) {
        call(*handler);
    }
}

} // namespace

void EventSystem::AddCanvas(Canvas& canvas) {
    // Adding a canvas twice keeps one entry, so the single erase on removal is matched by a single
    // add.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) {
        canvases_.push_back(&canvas);
    }
}

void EventSystem::RemoveCanvas(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

Scene* EventSystem::scene() const {
    return canvases_.empty() ? nullptr : &canvases_.front()->scene();
}

void EventSystem::PreUpdate() {
    using T = InputEvent::Type;
    for (const InputEvent& e : Input::frameEvents()) {
        switch (e.type) {
        case T::MouseDown:
            mouse_ = e.position;
            // Other mouse buttons only update the stored mouse position and never create a
            // pointer.
            if (e.button == MouseButton::Left) {
                PointerDown(kMousePointerId, e.position);
            }
            break;
        case T::MouseMove:
            mouse_ = e.position;
            PointerMove(kMousePointerId, e.position);
            break;
        case T::MouseUp:
            mouse_ = e.position;
            if (e.button == MouseButton::Left) {
                PointerUp(kMousePointerId, e.position);
            }
            break;
        case T::MouseWheel:
            // Uses the position stored by the latest mouse event, as the wheel scrolls whatever
            // lies under the mouse.
            Scroll(mouse_, e.amount);
            break;
        case T::TouchDown:
            PointerDown(e.touchId, e.position);
            break;
        case T::TouchMove:
            PointerMove(e.touchId, e.position);
            break;
        case T::TouchUp:
            PointerUp(e.touchId, e.position);
            break;
        case T::FocusLost:
            CancelAll();
            break;
        default:
            break;
        }
    }
    // Comes after the loop, so virtual fingers act on the state left by this frame's real input.
    desktop_.Update(*this);
}

PointerEvent EventSystem::EventFor(int64_t id, const Pointer& pointer, Vec2 delta) const {
    PointerEvent event;
    event.pointerId = id;
    event.position = pointer.position;
    event.pressPosition = pointer.pressPosition;
    event.delta = delta;
    return event;
}

void EventSystem::PointerDown(int64_t id, Vec2 position) {
    if (auto it = pointers_.find(id); it != pointers_.end()) {
        // The lift of this pointer got lost; it must not stay down for ever.
        PointerUp(id, it->second.position);
    }
    Pointer& pointer = pointers_[id];
    pointer.pressPosition = position;
    pointer.position = position;
    // The graphic that was hit need not have a handler, as with a label inside a button. Off the
    // UI this is null: the pointer is still tracked, but nobody receives its events.
    GameObject* press = AnyHandlerObject(Raycast(position));
    pointer.press = press;
    // An object that takes drags itself is chosen at once, so its drag begins with the first move,
    // without the threshold.
    if (press != nullptr && TakesDrags(press)) {
        pointer.drag = press;
    }
    PointerEvent event = EventFor(id, pointer, {});
    Send(press, [&](PointerHandler& h) { h.OnPointerDown(event); });
}

void EventSystem::PointerMove(int64_t id, Vec2 position) {
    auto it = pointers_.find(id);
    // Drops moves of pointers that are not down, such as a hovering mouse, and moves that change
    // nothing, so a resting finger causes no OnDrag.
    if (it == pointers_.end() || it->second.position == position) {
        return;
    }
    Pointer& pointer = it->second;
    Vec2 delta = position - pointer.position;
    pointer.position = position;
    PointerEvent event = EventFor(id, pointer, delta);
    if (!pointer.dragging) {
        if (pointer.drag) {
            pointer.dragging = true;
            // The distance is measured from the press point, so slow moves add up: from (100, 100)
            // to (106, 108) is exactly 10 pixels and enough. If no parent takes drags, the press
            // stays and later moves search again.
            Send(pointer.drag.get(), [&](PointerHandler& h) { h.OnBeginDrag(event); });
        } else if (GameObject* press = pointer.press.get();
                   press != nullptr && (position - pointer.pressPosition).Magnitude() >= kDragThreshold) {
            GameObject* parent =
                press->transform().parent() ? &press->transform().parent()->gameObject() : nullptr;
            if (GameObject* taker =
                    HandlerObject(parent, [](const PointerHandler& h) { return h.takesDrags(); })) {
                // The pressed object gets its release before the parent begins the drag. Clearing
                // press afterwards keeps PointerUp from sending it a second one, and clearing
                // clickable rules out a click.
                Send(press, [&](PointerHandler& h) { h.OnPointerUp(event); });
                pointer.press = nullptr;
                pointer.clickable = false;
                pointer.drag = taker;
                pointer.dragging = true;
                Send(taker, [&](PointerHandler& h) { h.OnBeginDrag(event); });
            }
        }
    }
    // The move that begins a drag also delivers its own OnDrag. After a takeover its delta is only
    // the latest step, not the whole way from the press point.
    if (pointer.dragging) {
        Send(pointer.drag.get(), [&](PointerHandler& h) { h.OnDrag(event); });
    }
}

void EventSystem::PointerUp(int64_t id, Vec2 position) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) {
        return;
    }
    // Works on a copy and erases the entry before any callback, so handlers already see the
    // pointer as lifted, and a new press with the same id from inside a callback is not erased.
    Pointer pointer = it->second;
    pointers_.erase(it);
    Vec2 delta = position - pointer.position;
    pointer.position = position;
    PointerEvent event = EventFor(id, pointer, delta);
    GameObject* press = pointer.press.get();
    Send(press, [&](PointerHandler& h) { h.OnPointerUp(event); });
    // The order is up, click, end of drag. The click compares handler objects, not graphics, so
    // going down on a button's label and coming up on its background still counts.
    if (press != nullptr && pointer.clickable && AnyHandlerObject(Raycast(position)) == press) {
        Send(press, [&](PointerHandler& h) { h.OnPointerClick(event); });
    }
    if (pointer.dragging) {
        Send(pointer.drag.get(), [&](PointerHandler& h) { h.OnEndDrag(event); });
    }
}

void EventSystem::Scroll(Vec2 position, Vec2 steps) {
    PointerEvent event;
    event.pointerId = kMousePointerId;
    event.position = position;
    event.pressPosition = position;
    event.scrollDelta = steps;
    // Unlike a press, a scroll passes handlers whose OnScroll returns false and climbs on until
    // one returns true.
    HandlerObject(Raycast(position), [&](PointerHandler& h) { return h.OnScroll(event); });
}

void EventSystem::CancelAll() {
    // Empties the map first, so callbacks see no pointer down and may start new ones without
    // disturbing this loop.
    std::map<int64_t, Pointer> lifted = std::exchange(pointers_, {});
    for (auto& [id, pointer] : lifted) {
        PointerEvent event = EventFor(id, pointer, {});
        Send(pointer.press.get(), [&](PointerHandler& h) { h.OnPointerUp(event); });
        if (pointer.dragging) {
            Send(pointer.drag.get(), [&](PointerHandler& h) { h.OnEndDrag(event); });
        }
    }
}

// Null can mean an unknown id, a press off the UI or a press that a scrolling parent took over.
GameObject* EventSystem::PressedObject(int64_t id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : it->second.press.get();
}

std::vector<Canvas*> EventSystem::CanvasesTopFirst() const {
    std::vector<Canvas*> sorted;
    for (Canvas* canvas : canvases_) {
        if (canvas->isActiveAndEnabled()) {
            sorted.push_back(canvas);
        }
    }
    // Highest layer first, then highest order, then the newest canvas. With equal layers, order 1
    // is tested before order 0.
    std::sort(sorted.begin(), sorted.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingLayer() != b->sortingLayer()) {
            return a->sortingLayer() > b->sortingLayer();
        }
        if (a->sortingOrder() != b->sortingOrder()) {
            return a->sortingOrder() > b->sortingOrder();
        }
        return a->creationIndex() > b->creationIndex();
    });
    return sorted;
}

GameObject* EventSystem::Raycast(Vec2 screen) const {
    UiPlacement root = Canvas::RootPlacementFor(Canvas::CurrentScreenSize());
    for (const Canvas* canvas : CanvasesTopFirst()) {
        GameObject* top = nullptr;
        // Nodes come in drawing order, so each later hit replaces the earlier one and the last is
        // on top. The early return skips only this node, not the rest of the walk.
        WalkUiTree(*canvas, root, [&](const UiNode& node) {
            if (!node.blocksRaycasts || !node.screenRect.Contains(screen) || !node.clip.Contains(screen)) {
                return;
            }
            for (const Graphic* graphic : node.object->GetComponents<Graphic>()) {
                if (graphic->enabled() && graphic->raycastTarget()) {
                    top = node.object;
                }
            }
        });
        if (top != nullptr) {
            return top;
        }
    }
    return nullptr;
}

} // namespace engine
