#include "RenderFixture.h"

#include "engine/render/DebugOverlay.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Marks the world point (1, 1) with an 8-pixel square whose top-left corner sits on it.
class Marker : public Component {
public:
    void OnDebugOverlay(DebugOverlay& overlay) override {
        const Vec2 corner = overlay.WorldToScreen({1.0f, 1.0f});
        overlay.DrawRect({corner.x, corner.y, 8.0f, 8.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    }
};

// World (1, 1) is 16 pixels right of and above the screen's centre (64, 36): screen (80, 20).
TEST(DebugOverlay, DrawsOverEverythingAtTheWorldPointsScreenPositionWhileEnabled) {
    testing::SoftwareRenderApp h;
    auto& sprite = h.scene().CreateGameObject("sprite").AddComponent<SpriteRenderer>(
        Sprite::Create(Texture::Solid(64, 64, Texture::Pack(0, 255, 0)), {0, 0, 64, 64}));
    sprite.SetSortingLayer(kSortingLayerCount - 1);
    auto& marker = h.scene().CreateGameObject("marker").AddComponent<Marker>();
    h.Step(2);
    EXPECT_EQ(h.Rgb(84, 24), 0xFF0000u) << "inside the square, over the sprite";
    EXPECT_EQ(h.Rgb(80, 20), 0xFF0000u) << "its top-left corner";
    EXPECT_EQ(h.Rgb(78, 24), 0x00FF00u) << "left of it the sprite shows";
    EXPECT_EQ(h.Rgb(84, 30), 0x00FF00u) << "below it too";
    marker.SetEnabled(false);
    h.Step();
    EXPECT_EQ(h.Rgb(84, 24), 0x00FF00u);
}

} // namespace
} // namespace engine
