#pragma once

#include "engine/app/LaunchOptions.h"
#include "engine/core/Math.h"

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
// visible and reachable; full-screen backdrops stay outside it.
engine::RectTransform& SafeArea(engine::Transform& canvas, const std::string& name);

// The child of a fitted safe area that holds the shrunk layout.
inline constexpr const char* kFittedSafeAreaName = "Fitted";

// The safe area for a layout made for the whole canvas height: when the unsafe top or bottom
// edges take some of it, the layout shrinks evenly about the safe area's centre on a child
// `kFittedSafeAreaName`, still as wide as the safe area. The insets and the shrinking are those of
// the screen at the call.
engine::RectTransform& FittedSafeArea(engine::Transform& canvas, const std::string& name);

} // namespace quorvale::ui
