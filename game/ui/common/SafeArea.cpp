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

engine::ScreenInsets CurrentUnsafeEdges() {
    return SafeAreaInCanvasUnits(engine::Device::safeAreaInsets(), engine::Canvas::CurrentScreenSize());
}

float SafeAreaFitScale(const engine::ScreenInsets& unsafe) {
    const float height = engine::Canvas::kReferenceResolution.y;
    return std::clamp((height - unsafe.top - unsafe.bottom) / height, 0.0f, 1.0f);
}

engine::RectTransform& SafeArea(engine::Transform& canvas, const std::string& name) {
    const engine::ScreenInsets insets = CurrentUnsafeEdges();
    return Filled(canvas, name).Stretch(insets.left, insets.bottom, insets.right, insets.top);
}

engine::RectTransform& FittedSafeArea(engine::Transform& canvas, const std::string& name) {
    const engine::ScreenInsets unsafe = CurrentUnsafeEdges();
    const float scale = SafeAreaFitScale(unsafe);
    engine::RectTransform& area =
        Filled(canvas, name).Stretch(unsafe.left, unsafe.bottom, unsafe.right, unsafe.top);
    if (scale >= 1.0f || scale <= 0.0f) {
        return area;
    }
    const engine::Vec2 canvasSize =
        engine::Canvas::RootPlacementFor(engine::Canvas::CurrentScreenSize()).size;
    const engine::Vec2 safe{canvasSize.x - unsafe.left - unsafe.right,
                            canvasSize.y - unsafe.top - unsafe.bottom};
    // Larger by what the shrinking takes away, so that it covers the safe area once shrunk.
    const engine::Vec2 grow = safe * (1.0f / scale - 1.0f) * 0.5f;
    engine::RectTransform& fitted =
        Filled(area.transform(), kFittedSafeAreaName).Stretch(-grow.x, -grow.y, -grow.x, -grow.y);
    fitted.SetLocalScale({scale, scale, 1.0f});
    return fitted;
}

} // namespace quorvale::ui
