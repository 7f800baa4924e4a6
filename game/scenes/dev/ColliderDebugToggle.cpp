/*
 * Puts a collider view on its own object in Awake, switched off, and flips it in Update on each
 * press of the key.
 */
#include "game/scenes/dev/ColliderDebugToggle.h"

#include "engine/render/ColliderDebugView.h"
#include "engine/scene/GameObject.h"
#include "game/core/DebugInput.h"

namespace quorvale {

void ColliderDebugToggle::Awake() {
    if (gameObject().GetComponent<engine::ColliderDebugView>() == nullptr) {
        gameObject().AddComponent<engine::ColliderDebugView>().SetEnabled(false);
    }
}

void ColliderDebugToggle::Update() {
    if (DebugInput::GetKeyDown(kToggleKey)) {
        // Needs no null check, because Awake has made sure that the view exists on this object.
        auto* view = gameObject().GetComponent<engine::ColliderDebugView>();
        view->SetEnabled(!view->enabled());
    }
}

void ColliderDebugToggle::AddTo(engine::Scene& scene) {
    scene.CreateGameObject("ColliderDebug").AddComponent<ColliderDebugToggle>();
}

} // namespace quorvale
