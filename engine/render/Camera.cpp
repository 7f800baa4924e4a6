/*
 * Registers each camera with its scene's render world while it lives, and leaves the mapping
 * between world and screen to CameraView.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

Camera* Camera::main() {
    SceneManager* scenes = SceneManager::Current();
    if (scenes == nullptr) {
        return nullptr;
    }
    // A scene has no render world until something adds one, so null is a normal answer.
    RenderWorld* world = scenes->active().GetSystem<RenderWorld>();
    return world ? world->mainCamera() : nullptr;
}

CameraView Camera::view() const {
    const SceneManager* scenes = SceneManager::Current();
    return ViewFor(scenes ? scenes->screenSize() : Vec2{1280.0f, 720.0f});
}

CameraView Camera::ViewFor(Vec2 screenSize) const {
    return CameraView::Make(transform().position().xy(), orthographicSize_, screenSize);
}

void Camera::Awake() {
    scene().GetOrAddSystem<RenderWorld>().AddCamera(*this);
}

void Camera::OnDestroy() {
    // Looks the world up without creating it, so teardown does not add a new one.
    if (RenderWorld* world = scene().GetSystem<RenderWorld>()) {
        world->RemoveCamera(*this);
    }
}

} // namespace engine
