#include "RenderFixture.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ColliderDebugView.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A 2 x 2 unit box at the origin: 32 pixels on this screen, its edges at x 48 and 80, y 20 and 52.
TEST(ColliderDebugView, OutlinesCollidersOnlyWhileEnabled) {
    testing::SoftwareRenderApp h;
    h.scene().CreateGameObject("box").AddComponent<BoxCollider2D>().SetSize({2, 2});
    auto& view = h.scene().CreateGameObject("debug").AddComponent<ColliderDebugView>();
    h.Step(2);
    const uint32_t outline = 0x59FF73u;
    EXPECT_EQ(h.Rgb(48, 36), outline) << "left edge";
    EXPECT_EQ(h.Rgb(64, 20), outline) << "top edge";
    EXPECT_EQ(h.Rgb(64, 36), 0u) << "inside stays the background";
    view.SetEnabled(false);
    h.Step();
    EXPECT_EQ(h.Rgb(48, 36), 0u);
}

} // namespace
} // namespace engine
