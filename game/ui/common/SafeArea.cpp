#include "game/ui/common/SafeArea.h"

#include "engine/platform/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/common/UiKit.h"

#include <algorithm>

namespace quorvale::ui {

engine::ScreenInsets SafeAreaInCanvasUnits(engine::ScreenInsets pixels, engine::Vec2 screenSize) {
    const engine::Rect picture = engine::Canvas::ScreenRectFor(screenSize);
    const float scale = engine::Canvas::ScaleFactorFor(screenSize);
    if (scale <= 0.0f) {
        return {};
    }
    auto clear = [scale](float inset, float bar) { return std::max(0.0f, inset - bar) / scale; };
    return {clear(pixels.left, picture.x), clear(pixels.top, picture.y), clear(pixels.right, picture.x),
            clear(pixels.bottom, picture.y)};
}

engine::RectTransform& SafeArea(engine::Transform& canvas, const std::string& name) {
    const engine::ScreenInsets insets =
        SafeAreaInCanvasUnits(engine::Device::safeAreaInsets(), engine::Canvas::CurrentScreenSize());
    return Filled(canvas, name).Stretch(insets.left, insets.bottom, insets.right, insets.top);
}

} // namespace quorvale::ui
