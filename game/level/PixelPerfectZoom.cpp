#include "game/level/PixelPerfectZoom.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace quorvale {

float PixelPerfectZoom::OrthographicSizeFor(float pixelHeight) {
    const float artPixelsHigh = 2.0f * COMFORTABLE_HALF_HEIGHT * ART_PIXELS_PER_UNIT;
    const float screenPixelsPerArtPixel = std::max(1.0f, std::round(pixelHeight / artPixelsHigh));
    return pixelHeight / (2.0f * ART_PIXELS_PER_UNIT * screenPixelsPerArtPixel);
}

void PixelPerfectZoom::Fit() {
    engine::Camera* camera = gameObject().GetComponent<engine::Camera>();
    if (camera == nullptr) {
        return;
    }
    // The picture's height in pixels does not depend on the size, only on the screen.
    camera->SetOrthographicSize(OrthographicSizeFor(camera->view().viewport.height));
}

} // namespace quorvale
