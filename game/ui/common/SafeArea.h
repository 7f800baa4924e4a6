#pragma once

#include "engine/app/LaunchOptions.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <optional>
#include <string>

namespace engine {
class RectTransform;
class Transform;
} // namespace engine

namespace quorvale::ui {

// The screen's unsafe edges in canvas units: each inset less the letterbox bar on its side, which
// already keeps the picture off that edge.
engine::ScreenInsets SafeAreaInCanvasUnits(engine::ScreenInsets pixels, engine::Vec2 screenSize);

// The device's unsafe edges on the current screen, in canvas units.
engine::ScreenInsets CurrentUnsafeEdges();

// How much a layout made for the whole canvas height must shrink to fit between the unsafe top and
// bottom edges (in canvas units); 1 when nothing is taken from the height.
float SafeAreaFitScale(const engine::ScreenInsets& unsafe);

// A rectangle over the whole canvas less the device's unsafe edges, for everything that must stay
// visible and reachable; full-screen backdrops stay outside it. It follows the edges while the
// scene runs: a phone turned over carries its notch to the other side.
engine::RectTransform& SafeArea(engine::Transform& canvas, const std::string& name);

// The child of a fitted safe area that holds the layout.
inline constexpr const char* kFittedSafeAreaName = "Fitted";

// The safe area for a layout made for the whole canvas height, which goes on the returned child
// `kFittedSafeAreaName`: when the unsafe top or bottom edges take some of the height, the layout
// shrinks evenly about the safe area's centre, still as wide as the safe area. It follows the
// edges as SafeArea does.
engine::RectTransform& FittedSafeArea(engine::Transform& canvas, const std::string& name);

// Keeps the safe area on its object over the canvas less the unsafe edges, and the fitted layout
// in it when there is one, whenever the edges or the screen change.
class SafeAreaFollower : public engine::Component {
public:
    explicit SafeAreaFollower(engine::RectTransform* fitted = nullptr) : fitted_(fitted) {}

    void OnEnable() override { Follow(); }
    void Update() override { Follow(); }
    void Follow();

private:
    struct Applied {
        engine::ScreenInsets unsafe;
        engine::Vec2 canvas;
        bool operator==(const Applied&) const = default;
    };

    engine::Weak<engine::RectTransform> fitted_;
    std::optional<Applied> applied_;
};

} // namespace quorvale::ui
