#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/DesktopControls.h"
#include "engine/ui/PointerHandler.h"

#include <map>
#include <vector>

namespace engine {

class Canvas;
class GameObject;

// Delivers pointer events to the UI once per frame, before Update. Every finger and the mouse is
// a pointer of its own: it goes to the topmost raycast target under it and from there to the
// nearest object with a PointerHandler, which keeps that pointer until it lifts, wherever it
// moves. A click needs the pointer to come up over the element it went down on.
class EventSystem final : public SceneSystem {
public:
    // Screen pixels a pointer must move before a scrolling parent takes it from a button.
    static constexpr float kDragThreshold = 10.0f;

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

    void PreUpdate() override;

    // The pointer path, also used by the desktop controls' virtual fingers.
    void PointerDown(int64_t id, Vec2 position);
    void PointerMove(int64_t id, Vec2 position);
    void PointerUp(int64_t id, Vec2 position);
    void Scroll(Vec2 position, Vec2 steps);
    // Lifts every pointer without clicks, as when the window loses the focus.
    void CancelAll();

    // The topmost raycast target under a screen point, or null.
    GameObject* Raycast(Vec2 screen) const;
    // The object that holds the pointer, or null.
    GameObject* PressedObject(int64_t id) const;
    bool IsPointerDown(int64_t id) const { return pointers_.contains(id); }
    size_t pointerCount() const { return pointers_.size(); }

    DesktopControls& desktopControls() { return desktop_; }
    // The scene the canvases belong to, or null without any canvas.
    Scene* scene() const;

private:
    struct Pointer {
        Weak<GameObject> press;
        Weak<GameObject> drag;
        Vec2 pressPosition;
        Vec2 position;
        bool dragging = false;
        bool clickable = true;
    };
    std::vector<Canvas*> CanvasesTopFirst() const;
    PointerEvent EventFor(int64_t id, const Pointer& pointer, Vec2 delta) const;

    std::vector<Canvas*> canvases_;
    std::map<int64_t, Pointer> pointers_;
    DesktopControls desktop_;
    Vec2 mouse_;
};

} // namespace engine
