/*
 * Checks particle emission and the glow outline, partly by counting live particles after simulated
 * time and partly by reading pixels of a frame drawn in software. Simulate moves a system on
 * without drawing, while app.Step runs a whole frame. The density is static and shared by all
 * tests of the process, so a test that changes it puts it back to 1 before its first expectation.
 */
#include "RenderFixture.h"

#include "engine/render/GlowOutline.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::SoftwareRenderApp;

TEST(ParticleSystem, EmitsAtItsRateAndStopsWhileParticlesLiveOn) {
    SoftwareRenderApp app;
    auto& particles = app.scene().CreateGameObject("fx").AddComponent<ParticleSystem>();
    particles.settings().rate = 30.0f;
    particles.settings().lifetime = 1.0f;
    particles.Simulate(0.5f);
    EXPECT_EQ(particles.particles().size(), 15u);
    particles.Stop();
    particles.Simulate(0.6f);
    EXPECT_FALSE(particles.isEmitting());
    EXPECT_TRUE(particles.isAlive()) << "the later half is still alive";
    EXPECT_EQ(particles.particles().size(), 15u);
    // 0.6 s and 0.5 s make 1.1 s since the last emission, longer than the lifetime of 1 s, so
    // nothing can be left.
    particles.Simulate(0.5f);
    EXPECT_TRUE(particles.particles().empty());
    EXPECT_FALSE(particles.isAlive());
}

TEST(ParticleSystem, TheDensityScalesEveryEmittersRate) {
    SoftwareRenderApp app;
    auto& particles = app.scene().CreateGameObject("fx").AddComponent<ParticleSystem>();
    particles.settings().rate = 30.0f;
    particles.settings().lifetime = 10.0f;
    ParticleSystem::SetDensity(0.5f);
    // 30 per second at density 0.5 gives 15 in this second; the next second at full density adds
    // 30, which makes 45. The lifetime of 10 s keeps any from dying in between.
    particles.Simulate(1.0f);
    ParticleSystem::SetDensity(1.0f);
    EXPECT_EQ(particles.particles().size(), 15u);
    particles.Simulate(1.0f);
    EXPECT_EQ(particles.particles().size(), 45u);
}

TEST(ParticleSystem, TheDensityThinsBurstsAndTheParticleLimit) {
    struct Case {
        float density;
        int burst;
        int maxParticles;
        size_t expected;
    };
    // A half is rounded up: 3 * 0.5 = 1.5 gives 2, and 1 * 0.5 gives 1, so a burst of one survives
    // the thinning. In the sixth case 40 * 0.5 = 20 meets a limit of 10 * 0.5 = 5.
    for (const Case c :
         {Case{1.0f, 12, 500, 12}, Case{0.5f, 12, 500, 6}, Case{0.5f, 3, 500, 2}, Case{0.5f, 1, 500, 1},
          Case{0.0f, 5, 500, 0}, Case{0.5f, 40, 10, 5}, Case{1.0f, 40, 10, 10}}) {
        SoftwareRenderApp app;
        auto& particles = app.scene().CreateGameObject("fx").AddComponent<ParticleSystem>();
        // Emit still works on a stopped system, which leaves the burst as the sole source of
        // particles.
        particles.Stop();
        particles.settings().maxParticles = c.maxParticles;
        ParticleSystem::SetDensity(c.density);
        particles.Emit(c.burst);
        ParticleSystem::SetDensity(1.0f);
        EXPECT_EQ(particles.particles().size(), c.expected)
            << "a burst of " << c.burst << " at density " << c.density << " under " << c.maxParticles;
    }
}

TEST(ParticleSystem, TheLimitFollowsTheDensityForContinuousEmission) {
    SoftwareRenderApp app;
    auto& particles = app.scene().CreateGameObject("fx").AddComponent<ParticleSystem>();
    particles.settings().rate = 100.0f;
    particles.settings().lifetime = 10.0f;
    particles.settings().maxParticles = 40;
    ParticleSystem::SetDensity(0.5f);
    // 100 * 0.5 over 2 s would be 100 particles, but the limit shrinks as well, to 40 * 0.5 = 20.
    particles.Simulate(2.0f);
    ParticleSystem::SetDensity(1.0f);
    EXPECT_EQ(particles.particles().size(), 20u);
}

TEST(ParticleSystem, MovesAtItsSpeedAndFadesThroughItsColours) {
    SoftwareRenderApp app;
    GameObject& object = app.scene().CreateGameObject("fx");
    object.transform().SetPosition(Vec2{-1, 0});
    auto& particles = object.AddComponent<ParticleSystem>();
    auto& s = particles.settings();
    s.rate = 0.0f;
    s.speed = 2.0f;
    s.directionDegrees = 0.0f;
    s.spreadDegrees = 0.0f;
    s.lifetime = 2.0f;
    s.startColor = {1, 0, 0, 1};
    s.endColor = {0, 0, 1, 1};
    particles.SetSprite(Sprite::Whole(Texture::Solid(4, 4, Texture::Pack(255, 255, 255))));
    particles.Emit(1);
    // From x = -1, one second at speed 2 along 0 degrees leads to x = 1, which is screen column 64
    // + 16 = 80.
    particles.Simulate(1.0f);
    ASSERT_EQ(particles.particles().size(), 1u);
    EXPECT_NEAR(particles.particles()[0].position.x, 1.0f, 1e-4f);
    app.Step();
    // Halfway through its life, at world (1 + a frame's flight, 0): half red, half blue.
    uint32_t mixed = app.Rgb(81, 36);
    // The tolerance of 3 leaves room for the little that the particle ages during the Step.
    EXPECT_NEAR(static_cast<int>(mixed >> 16 & 0xFF), 127, 3);
    EXPECT_NEAR(static_cast<int>(mixed & 0xFF), 127, 3);
}

TEST(GlowOutline, RingsTheOpaquePixelsOnlyWhileEnabled) {
    SoftwareRenderApp app;
    SpriteRenderer& sprite = app.AddSquare("hero", Texture::Pack(255, 255, 255), {0, 0}, 4);
    auto& glow = sprite.gameObject().AddComponent<GlowOutline>();
    glow.SetColor({0, 1, 0, 1});
    // One pixel is added on either side, so a width of 4 becomes 6, and the sprite's own pixels
    // lie at 1..4 of the ring texture.
    const Sprite& ring = glow.OutlineOf(sprite.sprite());
    ASSERT_EQ(ring.rect.width, 6);
    EXPECT_EQ(Texture::Alpha(ring.texture->PixelFromBottom(0, 0)), 0) << "corners stay clear at width 1";
    EXPECT_NE(Texture::Alpha(ring.texture->PixelFromBottom(0, 2)), 0);
    EXPECT_EQ(Texture::Alpha(ring.texture->PixelFromBottom(2, 2)), 0) << "nothing under the sprite itself";

    app.Step();
    // The 4-pixel sprite covers 62..65; the outline is the pixel around it.
    EXPECT_EQ(app.Rgb(61, 35), 0x00FF00u);
    EXPECT_EQ(app.Rgb(63, 35), 0xFFFFFFu);
    EXPECT_EQ(app.Rgb(66, 35), 0x00FF00u);
    // The sprite covers rows 34..37, so (61, 33) is a corner of the ring and shows the black
    // background.
    EXPECT_EQ(app.Rgb(61, 33), 0x000000u);
    glow.SetEnabled(false);
    app.Step();
    EXPECT_EQ(app.Rgb(61, 35), 0x000000u);
}

} // namespace
} // namespace engine
