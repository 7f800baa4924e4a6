/*
 * Registers the canvas with its scene's event system and draws its UI tree through a painter. The
 * layout root is derived from a screen size alone, and Raycast starts from the same function, so
 * drawing and hit testing line up while both use the same size.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiTree.h"

namespace engine {

void Canvas::Awake() {
    if (gameObject().GetComponent<RectTransform>() == nullptr) {
        gameObject().AddComponent<RectTransform>();
    }
    SetSortingLayer(kDefaultSortingLayer);
    Renderer::Awake();
    scene().GetOrAddSystem<EventSystem>().AddCanvas(*this);
}

void Canvas::OnDestroy() {
    // Looks the system up without adding it, so that destroying a canvas never creates an event
    // system.
    if (EventSystem* events = scene().GetSystem<EventSystem>()) {
        events->RemoveCanvas(*this);
    }
    Renderer::OnDestroy();
}

void Canvas::Draw(const CameraView& view, DrawList& out) const {
    UiPainter painter(out, view.screenSize.y);
    WalkUiTree(*this, RootPlacementFor(view.screenSize), [&](const UiNode& node) {
        for (const Graphic* graphic : node.object->GetComponents<Graphic>()) {
            // Alpha 0 only skips the drawing; Raycast does not test alpha itself.
            if (graphic->enabled() && node.alpha > 0.0f) {
                painter.SetClip(node.clip);
                graphic->Populate(node, painter);
            }
        }
    });
}

Rect Canvas::ScreenRectFor(Vec2 screenSize) {
    return CameraView::Make({}, 1.0f, screenSize).viewport;
}

float Canvas::ScaleFactorFor(Vec2 screenSize) {
    return ScreenRectFor(screenSize).height / kReferenceResolution.y;
}

UiPlacement Canvas::RootPlacementFor(Vec2 screenSize) {
    Rect screen = ScreenRectFor(screenSize);
    float scale = ScaleFactorFor(screenSize);
    UiPlacement root;
    root.pivotScreen = screen.center();
    root.scale = {scale, scale};
    // The size is in canvas units: a picture of 1440 x 540 pixels has scale 540 / 1080 = 0.5 and
    // so a root of 2880 x 1080. A height of zero gives an empty root instead of a division by
    // zero.
    root.size = scale > 0.0f ? Vec2{screen.width / scale, screen.height / scale} : Vec2{};
    root.pivot = {0.5f, 0.5f};
    return root;
}

Vec2 Canvas::CurrentScreenSize() {
    if (const SceneManager* scenes = SceneManager::Current()) {
        return scenes->screenSize();
    }
    return kReferenceResolution;
}

} // namespace engine
