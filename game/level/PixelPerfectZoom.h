#pragma once

#include "engine/scene/Component.h"

namespace quorvale {

// Sizes the level's camera so that every art pixel covers a whole number of screen pixels and a
// phone held sideways shows a comfortable stretch of the arena around the hero.
class PixelPerfectZoom : public engine::Component {
public:
    static constexpr float ART_PIXELS_PER_UNIT = 16.0f;
    // About this many world units from the hero to the top and bottom edges.
    static constexpr float COMFORTABLE_HALF_HEIGHT = 5.5f;

    // The orthographic size for a picture `pixelHeight` screen pixels high.
    static float OrthographicSizeFor(float pixelHeight);

    void Awake() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();
};

} // namespace quorvale
