#pragma once

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::testing {

// A headless application of a given screen size with one canvas in its scene.
class UiApp {
public:
    explicit UiApp(Vec2 screen = {1920, 1080})
        : app(std::make_unique<NullPlatform>(screen), std::make_unique<NullRenderer>()) {
        app.scenes().Register("Ui", [](Scene&) {});
        app.scenes().LoadImmediate("Ui");
        canvas = &scene().CreateGameObject("Canvas").AddComponent<Canvas>();
    }
    Scene& scene() { return app.scenes().active(); }
    EventSystem& events() { return *scene().GetSystem<EventSystem>(); }
    void Step(int frames = 1) { app.Step(frames, 1.0f / 60.0f); }

    // A rectangle under `parent` (the canvas when null), placed in canvas units.
    RectTransform& Rect(const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                        GameObject* parent = nullptr) {
        GameObject& object =
            scene().CreateGameObject(name, parent ? &parent->transform() : &canvas->gameObject().transform());
        return object.AddComponent<RectTransform>().Set(anchor, anchor, {0.5f, 0.5f}, position, size);
    }
    // A rectangle with an image, so that it catches pointers.
    RectTransform& Panel(const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                         GameObject* parent = nullptr) {
        RectTransform& rect = Rect(name, anchor, position, size, parent);
        rect.gameObject().AddComponent<Image>();
        return rect;
    }

    void Touch(InputEvent::Type type, int64_t id, Vec2 p) { Input::Inject(InputEvent::Touch(type, id, p)); }

    Application app;
    Canvas* canvas = nullptr;
};

// Writes down every pointer event it gets, as "<object> <event> <pointer>".
class PointerLog : public Component, public PointerHandler {
public:
    explicit PointerLog(std::vector<std::string>& log) : log_(log) {}
    void OnPointerDown(const PointerEvent& e) override { Note("down", e); }
    void OnPointerUp(const PointerEvent& e) override { Note("up", e); }
    void OnPointerClick(const PointerEvent& e) override { Note("click", e); }
    void OnDrag(const PointerEvent& e) override { Note("drag", e); }

private:
    void Note(const char* what, const PointerEvent& e) {
        log_.push_back(gameObject().name() + " " + what + " " + std::to_string(e.pointerId));
    }
    std::vector<std::string>& log_;
};

} // namespace engine::testing
