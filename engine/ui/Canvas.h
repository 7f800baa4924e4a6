#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The root of a screen-space UI. Its rectangle is the camera's picture on the screen (the screen
// less any letterbox bars) and its scale factor matches that height to the reference height, so a
// layout made for 1920 x 1080 adapts to any aspect ratio through its anchors. It draws its whole
// subtree in hierarchy order (later siblings on top) on a UI sorting layer, above the world.
class Canvas : public Renderer {
public:
    static constexpr Vec2 kReferenceResolution{1920.0f, 1080.0f};
    static constexpr int kDefaultSortingLayer = 6;

    void Awake() override;
    void OnDestroy() override;
    void Draw(const CameraView& view, DrawList& out) const override;

    float scaleFactor() const { return ScaleFactorFor(CurrentScreenSize()); }
    Rect screenRect() const { return ScreenRectFor(CurrentScreenSize()); }
    UiPlacement RootPlacement() const { return RootPlacementFor(CurrentScreenSize()); }

    static Rect ScreenRectFor(Vec2 screenSize);
    static float ScaleFactorFor(Vec2 screenSize);
    static UiPlacement RootPlacementFor(Vec2 screenSize);
    // The running application's screen, or the reference resolution without one.
    static Vec2 CurrentScreenSize();
};

} // namespace engine
