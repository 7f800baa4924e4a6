/*
 * Checks where UI rectangles land on the screen for given anchors, pivots, sizes and parent
 * scales. A fixture supplies a canvas whose units are scaled by the picture height over 1080, and
 * the tests compare screen rectangles in pixels with values worked out by hand. They also cover
 * the way back, from a screen point to local coordinates.
 */
#include "UiFixture.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

struct ScreenCase {
    const char* name;
    Vec2 screen;
    // The canvas's picture on the screen: the screen less any letterbox bars.
    engine::Rect picture;
};

class AnchoredLayout : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(AnchoredLayout, CornersEdgesAndStretchFollowTheScreen) {
    const ScreenCase& c = GetParam();
    UiApp ui(c.screen);
    // The height alone sets the scale: 1280 x 720 gives 2/3, and 1024 x 768 gives about 0.711
    // despite its narrower shape.
    float s = c.picture.height / 1080.0f;
    EXPECT_FLOAT_EQ(ui.canvas->scaleFactor(), s);

    RectTransform& corner = ui.Rect("Corner", {1, 0}, {-120, 80}, {200, 100});
    engine::Rect r = corner.screenRect();
    // The offset is in canvas units from the anchored corner to the rectangle's centre: on 1280 x
    // 720 the centre is at 1280 - 80 = 1200.
    EXPECT_NEAR(r.center().x, c.picture.xMax() - 120 * s, 1e-3);
    EXPECT_NEAR(r.center().y, c.picture.y + 80 * s, 1e-3);
    EXPECT_NEAR(r.width, 200 * s, 1e-3);

    RectTransform& top = ui.Rect("Top", {0.5f, 1}, {0, 0}, {300, 60});
    // With the pivot on the top edge, the zero offset puts that edge on the picture's top instead
    // of the rectangle's centre.
    top.SetPivot({0.5f, 1});
    EXPECT_NEAR(top.screenRect().yMax(), c.picture.yMax(), 1e-3);
    EXPECT_NEAR(top.screenRect().center().x, c.picture.center().x, 1e-3);

    RectTransform& bar = ui.Rect("Bar", {0, 0}, {}, {});
    // The insets are left, bottom, right and top, as the four checks below show.
    bar.Stretch(10, 20, 30, 40);
    engine::Rect b = bar.screenRect();
    EXPECT_NEAR(b.x, c.picture.x + 10 * s, 1e-3);
    EXPECT_NEAR(b.y, c.picture.y + 20 * s, 1e-3);
    EXPECT_NEAR(b.xMax(), c.picture.xMax() - 30 * s, 1e-3);
    EXPECT_NEAR(b.yMax(), c.picture.yMax() - 40 * s, 1e-3);
}

// In the last case 21:9 of a height of 1000 is 2333 wide, which leaves bars of 333 and 334 pixels.
INSTANTIATE_TEST_SUITE_P(Screens, AnchoredLayout,
                         ::testing::Values(ScreenCase{"Wide16x9", {1920, 1080}, {0, 0, 1920, 1080}},
                                           ScreenCase{"Small16x9", {1280, 720}, {0, 0, 1280, 720}},
                                           ScreenCase{"Tablet4x3", {1024, 768}, {0, 0, 1024, 768}},
                                           ScreenCase{"Ultra21x9", {2520, 1080}, {0, 0, 2520, 1080}},
                                           // Beyond 21:9 the picture gets bars, and the UI stays inside.
                                           ScreenCase{"Beyond21x9", {3000, 1000}, {333, 0, 2333, 1000}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RectTransform, NestedScaleAndScreenPointRoundTrip) {
    UiApp ui({1280, 720});
    RectTransform& panel = ui.Rect("Panel", {0.5f, 0.5f}, {100, 0}, {400, 400});
    panel.SetLocalScale({0.5f, 0.5f, 1});
    RectTransform& child = ui.Rect("Child", {1, 1}, {0, 0}, {100, 100}, &panel.gameObject());
    child.SetPivot({1, 1});
    float s = 720.0f / 1080.0f;
    // The child's top-right corner sits at the panel's, and the panel is halved about its centre.
    engine::Rect r = child.screenRect();
    // The panel's centre is at 640 + 66.7, and half of its halved width adds another 66.7, so the
    // edge is at about 773.3.
    EXPECT_NEAR(r.xMax(), 640 + 100 * s + 200 * s * 0.5f, 1e-3);
    EXPECT_NEAR(r.width, 100 * s * 0.5f, 1e-3);

    Vec2 local;
    ASSERT_TRUE(child.ScreenPointToLocalPoint(r.center(), local));
    // Local points are measured from the pivot, here the top-right corner, in the child's own
    // unscaled units, so the centre is half of 100 away on both axes.
    EXPECT_NEAR(local.x, -50, 1e-3);
    EXPECT_NEAR(local.y, -50, 1e-3);

    child.SetPosition({600, 300});
    EXPECT_NEAR(child.position().x, 600, 1e-3);
    EXPECT_NEAR(child.position().y, 300, 1e-3);

    // A scale of zero cannot be inverted, so the conversion has to report failure instead of
    // dividing by it.
    panel.SetLocalScale({0, 0, 1});
    EXPECT_FALSE(child.ScreenPointToLocalPoint({10, 10}, local));
}

TEST(RectTransform, SetSizeKeepsAnchors) {
    UiApp ui;
    RectTransform& mask = ui.Rect("Mask", {0, 0}, {}, {});
    mask.SetAnchors({0, 0}, {1, 0.5f});
    // The anchors alone span 1920 x 540, so a height of 120 has to come from the offset, with the
    // anchors left as they are.
    mask.SetSize({mask.size().x, 120});
    EXPECT_FLOAT_EQ(mask.size().x, 1920);
    EXPECT_FLOAT_EQ(mask.size().y, 120);
    EXPECT_EQ(mask.anchorMax(), (Vec2{1, 0.5f}));
}

} // namespace
} // namespace engine::testing
