/*
 * Checks the arithmetic of CameraView: how it fits a viewport into a screen, and how it maps world
 * points to pixels and back. No renderer is involved.
 */
#include "engine/render/CameraView.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct ViewCase {
    Vec2 screen;
    Rect viewport;
};

// The viewport's aspect is held between 4:3 and 21:9 and centred. A 1000-wide square gets 1000 * 3
// / 4 = 750 lines, leaving 125 above and below; 900 lines allow 2100 columns, leaving 550 on each
// side.
TEST(CameraView, FitsTheViewportToTheSupportedAspects) {
    const ViewCase cases[] = {
        {{1280, 720}, {0, 0, 1280, 720}},    // 16:9 fills the screen
        {{1024, 768}, {0, 0, 1024, 768}},    // 4:3 is the narrowest without bars
        {{1000, 1000}, {0, 125, 1000, 750}}, // square: bars above and below
        {{3200, 900}, {550, 0, 2100, 900}},  // 32:9: bars left and right at 21:9
    };
    for (const ViewCase& c : cases) {
        CameraView view = CameraView::Make({0, 0}, 5, c.screen);
        EXPECT_EQ(view.viewport, c.viewport) << c.screen.x << "x" << c.screen.y;
    }
}

TEST(CameraView, WorldToScreenAndBackRoundTrip) {
    const Vec2 screens[] = {{1280, 720}, {1000, 1000}, {3200, 900}, {333, 217}};
    // The last point lies far outside the view, so the mapping must not clamp.
    const Vec2 points[] = {{0, 0}, {3.25f, -1.5f}, {-7.0f, 4.0f}, {100.0f, -250.5f}};
    for (Vec2 screen : screens) {
        CameraView view = CameraView::Make({2.5f, -1.0f}, 5.625f, screen);
        for (Vec2 p : points) {
            Vec2 back = view.ScreenToWorld(view.WorldToScreen(p));
            EXPECT_NEAR(back.x, p.x, 1e-3f);
            EXPECT_NEAR(back.y, p.y, 1e-3f);
        }
    }
}

TEST(CameraView, MapsTheCameraToTheViewportCentreWithYUp) {
    CameraView view = CameraView::Make({2, 1}, 5, {1000, 1000});
    EXPECT_EQ(view.WorldToScreen({2, 1}), (Vec2{500, 500}));
    // The size 5 is half the visible height: 750 viewport lines over 10 units give 75 pixels per
    // unit.
    EXPECT_FLOAT_EQ(view.pixelsPerUnit(), 75.0f);
    Vec2 up = view.WorldToScreen({2, 2});
    EXPECT_FLOAT_EQ(up.y, 575.0f) << "screen y grows upwards like pointer positions";
    Rect world = view.worldRect();
    EXPECT_FLOAT_EQ(world.height, 10.0f);
    EXPECT_FLOAT_EQ(world.width, 10.0f * 4.0f / 3.0f);
}

} // namespace
} // namespace engine
