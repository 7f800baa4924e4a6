#include "engine/render/Camera.h"

#include "engine/app/Application.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Camera* Camera::main() {
    Application* app = Application::Current();
    if (app == nullptr) {
        return nullptr;
    }
    RenderWorld* world = app->scenes().active().GetSystem<RenderWorld>();
    return world ? world->mainCamera() : nullptr;
}

CameraView Camera::view() const {
    Application* app = Application::Current();
    return ViewFor(app ? app->screenSize() : Vec2{1280.0f, 720.0f});
}

CameraView Camera::ViewFor(Vec2 screenSize) const {
    return CameraView::Make(transform().position().xy(), orthographicSize_, screenSize);
}

void Camera::Awake() {
    scene().GetOrAddSystem<RenderWorld>().AddCamera(*this);
}

void Camera::OnDestroy() {
    if (RenderWorld* world = scene().GetSystem<RenderWorld>()) {
        world->RemoveCamera(*this);
    }
}

} // namespace engine
