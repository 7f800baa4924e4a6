#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace engine {

// The mouse is one more pointer; fingers keep the ids the platform gives them.
inline constexpr int64_t kMousePointerId = -1;

// One pointer's event. Positions are screen pixels, origin at the bottom left.
struct PointerEvent {
    int64_t pointerId = 0;
    Vec2 position;
    // Movement since the previous event of this pointer.
    Vec2 delta;
    Vec2 pressPosition;
    // Wheel steps, for OnScroll only.
    Vec2 scrollDelta;
};

// Implemented by components that react to pointers. The event system calls the handler on the
// object the pointer went down on (or the nearest parent that has one) from its pre-update pass,
// before any Update of the frame. Handlers may activate, deactivate and destroy objects.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    // When the pointer lifts, wherever it is by then, or when a scrolling parent takes it over.
    virtual void OnPointerUp(const PointerEvent&) {}
    // After OnPointerUp when the pointer went down and came up on this element.
    virtual void OnPointerClick(const PointerEvent&) {}
    // Every move of a pointer that went down on this element, also outside its rectangle.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    // The mouse wheel over this element; true when it was used, else it goes on to the parents.
    virtual bool OnScroll(const PointerEvent&) { return false; }
    // False hands a moving pointer on to the nearest parent that takes drags (a button inside a
    // scrolling list): this element then gets OnPointerUp and no click.
    virtual bool takesDrags() const { return true; }
};

} // namespace engine
