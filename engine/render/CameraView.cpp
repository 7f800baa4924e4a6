/*
 * Fits a viewport of limited aspect ratio into the screen and works out the world area it shows.
 */
#include "engine/render/CameraView.h"

#include <algorithm>
#include <cmath>

namespace engine {

CameraView CameraView::Make(Vec2 center, float orthographicSize, Vec2 screenSize) {
    CameraView view;
    view.center = center;
    view.orthographicSize = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
    view.screenSize = screenSize;
    float width = std::max(screenSize.x, 1.0f);
    float height = std::max(screenSize.y, 1.0f);
    float aspect = std::clamp(width / height, kMinAspect, kMaxAspect);
    // A screen that is too wide keeps its height and gets side bars; one too narrow keeps its
    // width and gets bars above and below.
    float viewWidth = std::min(width, std::round(height * aspect));
    float viewHeight = std::min(height, std::round(viewWidth / aspect));
    // Whole-pixel offsets: 5 spare pixels split into 2 before and 3 after.
    view.viewport = {std::floor((width - viewWidth) * 0.5f), std::floor((height - viewHeight) * 0.5f),
                     viewWidth, viewHeight};
    return view;
}

Rect CameraView::worldRect() const {
    float ppu = pixelsPerUnit();
    Vec2 half{viewport.width / ppu * 0.5f, viewport.height / ppu * 0.5f};
    return {center.x - half.x, center.y - half.y, half.x * 2.0f, half.y * 2.0f};
}

} // namespace engine
