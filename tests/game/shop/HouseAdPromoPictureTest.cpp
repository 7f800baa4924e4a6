/*
 * Draws the overlay with the software renderer and reads single pixels back to show that it hides
 * the scene below. That scene is plain white, so a dark pixel at a tested point means the overlay
 * covers it. The test renders several moments of the promo, checks the last of them near the edges
 * and on the close button, then closes the overlay and expects white again. Each rendered moment
 * is also saved as an image.
 */
#include "game/shop/HouseAdPromoOverlay.h"

#include "engine/app/Application.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/backend_sdl_renderers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace quorvale {
namespace {

constexpr engine::Vec2 kScreen{1280, 720};
constexpr uint32_t kNightArgb = 0xFF222034;
constexpr uint32_t kWhiteArgb = 0xFFFFFFFF;

// A white scene with its own UI, so anything of it showing through the overlay is plain to see.
void BuildWhiteScene(engine::Scene& scene) {
    scene.CreateGameObject("Main Camera")
        .AddComponent<engine::Camera>()
        .SetBackgroundColor(engine::Color::White());
    engine::GameObject& ui = scene.CreateGameObject("Ui");
    ui.AddComponent<engine::Canvas>();
    auto& panel = scene.CreateGameObject("Panel", &ui.transform()).AddComponent<engine::RectTransform>();
    panel.Stretch();
    panel.gameObject().AddComponent<engine::Image>(engine::Color::White());
}

class HouseAdPromoPicture : public ::testing::Test {
protected:
    HouseAdPromoPicture() {
        // Seeded before the scene is built, so that each run starts from the same random sequence.
        engine::Random::SetProcessSeed(1);
        app.scenes().Register("White", BuildWhiteScene);
        app.scenes().LoadImmediate("White");
    }
    engine::SdlSoftwareRenderer& renderer() {
        // The cast holds because app is constructed with exactly this renderer type.
        return static_cast<engine::SdlSoftwareRenderer&>(app.renderer());
    }
    // Pixel of the last frame at a screen point counted from the bottom left.
    uint32_t PixelAt(engine::Vec2 screen) {
        // Screen points count up from the bottom, image rows down from the top: y = 2 becomes row
        // 720 - 1 - 2 = 717. Alpha is forced to full so that colour alone decides the comparison.
        return renderer().PixelAt(static_cast<int>(screen.x), static_cast<int>(kScreen.y - 1 - screen.y)) |
               0xFF000000u;
    }
    // Shows the promo at that time and keeps the picture for a look.
    void Render(float secondsWatched, const std::string& name) {
        // The time left stops at zero: 0.4 watched leaves 5.6, and 6.0 leaves 0.
        overlay.Show(secondsWatched, std::max(0.0f, 6.0f - secondsWatched));
        app.Step(1, 1.0f / 60.0f);
        // The process id keeps test runs side by side from overwriting each other's pictures.
        const std::filesystem::path shot = std::filesystem::path(::testing::TempDir()) /
                                           ("house_ad_" + name + "_" + std::to_string(getpid()) + ".png");
        ASSERT_TRUE(app.renderer().SaveScreenshot(shot.string()));
        std::printf("house ad picture: %s\n", shot.c_str());
    }

    engine::Application app{std::make_unique<engine::NullPlatform>(kScreen),
                            std::make_unique<engine::SdlSoftwareRenderer>(kScreen)};
    HouseAdPromoOverlay overlay;
};

TEST_F(HouseAdPromoPicture, DrawsOverTheWholeSceneWithTheCloseButtonOnTop) {
    app.Step(1, 1.0f / 60.0f);
    ASSERT_EQ(PixelAt({4, 4}), kWhiteArgb);
    overlay.Open([] {});
    for (float seconds : {0.4f, 1.1f, 3.0f, 6.0f}) {
        // Pictures are named in tenths of a second, so 0.4 becomes 4 and 1.1 becomes 11.
        Render(seconds, std::to_string(static_cast<int>(seconds * 10)));
    }
    // These read the last frame drawn, at 6.0 seconds, two pixels in from the borders.
    for (engine::Vec2 corner : {engine::Vec2{2, 2}, engine::Vec2{1277, 2}, engine::Vec2{640, 717}}) {
        EXPECT_EQ(PixelAt(corner), kNightArgb) << corner.x << ", " << corner.y;
    }
    engine::GameObject* button = app.scenes().active().Find(HouseAdPromoOverlay::kCloseButtonName);
    ASSERT_NE(button, nullptr);
    const engine::Rect rect = button->GetComponent<engine::RectTransform>()->screenRect();
    // The red face just inside the outline, clear of the cross.
    EXPECT_EQ(PixelAt({rect.x + rect.width * 0.12f, rect.center().y}), 0xFFAC3232);

    overlay.Close();
    app.Step(1, 1.0f / 60.0f);
    EXPECT_EQ(PixelAt({2, 2}), kWhiteArgb);
}

} // namespace
} // namespace quorvale
