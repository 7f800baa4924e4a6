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

// A rectangle over the whole canvas less the device's unsafe edges, for everything that must stay
// visible and reachable; full-screen backdrops stay outside it.
engine::RectTransform& SafeArea(engine::Transform& canvas, const std::string& name);

} // namespace quorvale::ui
