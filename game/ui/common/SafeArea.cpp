/*
 * Keeps layouts clear of the screen edges a device reports as unsafe. Pixel insets are turned into
 * canvas units, and a SafeAreaFollower applies them to its rectangle when enabled and on each
 * update. A fitted area has a second rectangle inside, which is enlarged and scaled down so that a
 * layout of full canvas height still fits.
 */
#include "game/ui/common/SafeArea.h"

#include "engine/platform/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/common/UiKit.h"

#include <algorithm>

namespace quorvale::ui {

engine::ScreenInsets SafeAreaInCanvasUnits(engine::ScreenInsets pixels, engine::Vec2 screenSize) {
    const engine::Rect picture = engine::Canvas::ScreenRectFor(screenSize);
    const float scale = engine::Canvas::ScaleFactorFor(screenSize);
    // Without a usable scale the division below has no meaning, so no edge is reported as unsafe.
    if (scale <= 0.0f) {
        return {};
    }
    // An inset of 100 pixels with a bar of 40 and a scale of 2 gives 30 units; an inset of 30 lies
    // within the bar and gives 0.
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
    engine::RectTransform& area = Filled(canvas, name);
    // Follow is called here so that the area is placed before it is returned; if it has already
    // run, the stored state makes this call do nothing.
    area.gameObject().AddComponent<SafeAreaFollower>().Follow();
    return area;
}

engine::RectTransform& FittedSafeArea(engine::Transform& canvas, const std::string& name) {
    engine::RectTransform& area = Filled(canvas, name);
    engine::RectTransform& fitted = Filled(area.transform(), kFittedSafeAreaName);
    area.gameObject().AddComponent<SafeAreaFollower>(&fitted).Follow();
    return fitted;
}

void SafeAreaFollower::Follow() {
    auto* area = gameObject().GetComponent<engine::RectTransform>();
    if (area == nullptr) {
        return;
    }
    const Applied now{CurrentUnsafeEdges(),
                      engine::Canvas::RootPlacementFor(engine::Canvas::CurrentScreenSize()).size};
    // `applied_` is empty at first and so unequal to any state, which makes the first call go
    // through. After that the layout is touched only on a change.
    if (applied_ == now) {
        return;
    }
    applied_ = now;
    const engine::ScreenInsets& unsafe = now.unsafe;
    // Stretch takes left, bottom, right, top, whereas ScreenInsets is filled as left, top, right,
    // bottom.
    area->Stretch(unsafe.left, unsafe.bottom, unsafe.right, unsafe.top);
    engine::RectTransform* fitted = fitted_.get();
    if (fitted == nullptr) {
        return;
    }
    const float scale = SafeAreaFitScale(unsafe);
    // A scale of 0 would be divided by below, so the child just fills the area unscaled.
    if (scale <= 0.0f) {
        fitted->Stretch();
        fitted->SetLocalScale({1.0f, 1.0f, 1.0f});
        return;
    }
    const engine::Vec2 safe{now.canvas.x - unsafe.left - unsafe.right,
                            now.canvas.y - unsafe.top - unsafe.bottom};
    // Larger by what the shrinking takes away, so that it covers the safe area once shrunk.
    const engine::Vec2 grow = safe * (1.0f / scale - 1.0f) * 0.5f;
    // Negative insets push the edges outwards. With a safe height of 900 and a scale of 0.9, each
    // side grows by 50 to make 1000, which shrinks back to 900 on screen.
    fitted->Stretch(-grow.x, -grow.y, -grow.x, -grow.y);
    fitted->SetLocalScale({scale, scale, 1.0f});
}

} // namespace quorvale::ui
