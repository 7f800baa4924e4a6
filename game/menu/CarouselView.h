#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace quorvale {

// The game's own swipe pager: a drag that starts in the swipe band and passes the threshold turns
// one page, and the row eases so that the selected page sits at offset 0. The selected page is
// drawn full size and opaque, the others smaller and half transparent. Pointer positions are in
// canvas units, so that the pages follow the finger on any screen.
class CarouselView : public engine::Component {
public:
    static constexpr float SELECTED_SCALE = 1.0f;
    static constexpr float UNSELECTED_SCALE = 0.7f;
    static constexpr engine::Vec3 SELECTED_SCALE_VECTOR{SELECTED_SCALE, SELECTED_SCALE, SELECTED_SCALE};
    static constexpr engine::Vec3 UNSELECTED_SCALE_VECTOR{UNSELECTED_SCALE, UNSELECTED_SCALE,
                                                          UNSELECTED_SCALE};
    // The band of the screen a drag must start in, as fractions of its height from the bottom.
    static constexpr float SWIPE_BAND_BOTTOM = 0.6173f;
    static constexpr float SWIPE_BAND_TOP = 0.91f;
    // Seconds the row takes to ease to its page.
    static constexpr double LERP_SECONDS = 0.333;

    engine::Weak<engine::GameObject> window;
    std::vector<engine::Weak<engine::RectTransform>> pages;
    float wide = 0.0f;
    float mousePositionStartX = 0.0f;
    float mousePositionEndX = 0.0f;
    float dragAmount = 0.0f;
    float screenPosition = 0.0f;
    float lastScreenPosition = 0.0f;
    float lerpTimer = 0.0f;
    float lerpPage = 0.0f;
    int currentPage = 1;
    std::string side;
    int swipeThreshold = 30;
    int spaceBetweenProfileImages = 30;
    bool canSwipe = false;

    void Start() override;
    void Update() override;
    void OnSwipeComplete();

    int SelectedPage() const { return side == "right" ? currentPage - 1 : currentPage; }
    int PageCount() const { return static_cast<int>(pages.size()); }

private:
    float PageStep() const { return wide + static_cast<float>(spaceBetweenProfileImages); }
    void SnapBack() { lerpTimer = 0.0f; }
    void Ease(float previousTimer);
    void PlacePages(float deltaTime);
};

} // namespace quorvale
