/*
 * Injects resize events into a running application and reads back the size of its screenshots, to
 * show which screen sizes the software renderer takes on.
 */
#include "RenderFixture.h"

#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace engine {
namespace {

// A replayed recording may resize the screen to anything; the image follows only what it can hold.
TEST(SoftwareRendererSize, FollowsTheScreenOnlyToASizeAnImageCanHave) {
    testing::SoftwareRenderApp app;
    struct Case {
        Vec2 asked;
        int width;
        int height;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The order matters, as a refused size leaves the last accepted one in place: 128 x 72 at
    // first, then 200 x 101 once 200.4 x 100.6 has been rounded to whole pixels.
    const Case cases[] = {
        {{1e30f, 1e30f}, 128, 72},  {{5e9f, 5e9f}, 128, 72},      {{nan, 50.0f}, 128, 72},
        {{-20.0f, 50.0f}, 128, 72}, {{200.4f, 100.6f}, 200, 101}, {{8193.0f, 50.0f}, 200, 101},
        {{0.0f, 0.0f}, 200, 101},
    };
    for (const Case& c : cases) {
        InputEvent resize{InputEvent::Type::Resize};
        resize.amount = c.asked;
        Input::Inject(resize);
        // The injected event takes effect in this step, so the screenshot must come after it.
        app.Step();
        const std::string shot = ::testing::TempDir() + "resized.png";
        ASSERT_TRUE(app.renderer().SaveScreenshot(shot));
        const auto image = Texture::LoadAsset(shot);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->width(), c.width) << c.asked.x << " x " << c.asked.y;
        EXPECT_EQ(image->height(), c.height) << c.asked.x << " x " << c.asked.y;
    }
}

} // namespace
} // namespace engine
