/*
 * Renders small scenes in software and reads single pixels back, to check which renderer ends up
 * on top and where a sprite's pixels land. Tests set up objects first and then call Step, since a
 * change shows on screen only once a frame is drawn. The usual screen is 128 x 72 with 16 pixels
 * to a world unit, so the world origin is at (64, 36), and Rgb counts y from the top.
 */
#include "RenderFixture.h"

#include "engine/render/RenderWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

using testing::SoftwareRenderApp;

// These are in the packed form that textures use. Pixels read through Rgb are compared with
// 0xRRGGBB literals instead.
constexpr uint32_t kRed = Texture::Pack(255, 0, 0);
constexpr uint32_t kGreen = Texture::Pack(0, 255, 0);
constexpr uint32_t kBlue = Texture::Pack(0, 0, 255);

TEST(DrawOrder, SortsByLayerThenOrderThenCreation) {
    SoftwareRenderApp app;
    struct Case {
        const char* name;
        int layer;
        int order;
    };
    // Created in this order; expected draw order by name below.
    const std::vector<Case> cases = {{"ui", 6, -100},         {"ground-late", 2, 5}, {"floor", 1, 1000},
                                     {"ground-early", 2, -5}, {"tie-first", 4, 0},   {"tie-second", 4, 0},
                                     {"back", 0, 0},          {"top", 7, -2000000}};
    // The orders are chosen to mislead: "floor" has order 1000 but layer 1 keeps it under layer 2,
    // and "top" has -2000000 but is still last on layer 7. The two ties share both keys, which
    // leaves creation order to decide.
    for (const Case& c : cases) {
        SpriteRenderer& r = app.AddSquare(c.name, kRed, {0, 0});
        r.SetSortingLayer(c.layer);
        r.SetSortingOrder(c.order);
    }
    std::vector<std::string> drawn;
    for (const Renderer* r : app.scene().GetSystem<RenderWorld>()->SortedRenderers()) {
        drawn.push_back(r->gameObject().name());
    }
    EXPECT_EQ(drawn, (std::vector<std::string>{"back", "floor", "ground-early", "ground-late", "tie-first",
                                               "tie-second", "ui", "top"}));
}

TEST(DrawOrder, LayersAreClampedToTheEightThatExist) {
    SoftwareRenderApp app;
    SpriteRenderer& r = app.AddSquare("s", kRed, {0, 0});
    // Out-of-range layers move to the nearest end: 12 becomes 7 and -3 becomes 0.
    r.SetSortingLayer(12);
    EXPECT_EQ(r.sortingLayer(), kSortingLayerCount - 1);
    r.SetSortingLayer(-3);
    EXPECT_EQ(r.sortingLayer(), 0);
}

TEST(DrawOrder, LaterInTheOrderCoversEarlierOnScreen) {
    SoftwareRenderApp app;
    SpriteRenderer& front = app.AddSquare("front", kRed, {0, 0});
    front.SetSortingLayer(4);
    SpriteRenderer& back = app.AddSquare("back", kGreen, {0, 0});
    back.SetSortingLayer(4);
    back.SetSortingOrder(-1);
    // Half a unit shifts this square 8 pixels right. Column 58 is then covered by the first two
    // squares only, and column 70 by all three.
    SpriteRenderer& sameKeyLater = app.AddSquare("later", kBlue, {0.5f, 0}, 8);
    sameKeyLater.SetSortingLayer(4);
    app.Step();
    EXPECT_EQ(app.Rgb(58, 36), 0xFF0000u) << "created first but has the higher order";
    EXPECT_EQ(app.Rgb(70, 36), 0x0000FFu) << "same layer and order: the later one is on top";

    // A disabled component and an inactive object both have to drop out of the picture, each
    // uncovering the green square beneath.
    front.SetEnabled(false);
    app.Step();
    EXPECT_EQ(app.Rgb(58, 36), 0x00FF00u);
    sameKeyLater.gameObject().SetActive(false);
    app.Step();
    EXPECT_EQ(app.Rgb(70, 36), 0x00FF00u);
}

TEST(DrawOrder, DestroyedRenderersLeaveTheFrame) {
    SoftwareRenderApp app;
    SpriteRenderer& a = app.AddSquare("a", kRed, {0, 0});
    app.AddSquare("b", kGreen, {3, 0});
    app.scene().Destroy(a.gameObject());
    app.Step(2);
    EXPECT_EQ(app.scene().GetSystem<RenderWorld>()->SortedRenderers().size(), 1u);
    EXPECT_EQ(app.Rgb(64, 36), 0x000000u);
    // Three units are 48 pixels, so the surviving square is centred at x 112.
    EXPECT_EQ(app.Rgb(112, 36), 0x00FF00u);
}

TEST(SpriteDrawing, PlacesPivotTintAndRectLikeTheWorld) {
    SoftwareRenderApp app;
    // Left half red, right half blue: the sprite shows only the right half.
    std::vector<uint32_t> pixels(16 * 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // White takes on the tint unchanged, while red times green would be black. A sprite
            // cut from the wrong half would therefore not show as green.
            pixels[static_cast<size_t>(y * 16 + x)] = x < 8 ? kRed : Texture::Pack(255, 255, 255);
        }
    }
    GameObject& object = app.scene().CreateGameObject("cut");
    // The rectangle takes columns 8 to 15 and the pivot is its bottom-left corner. Placed at (1,
    // 1), the sprite fills x 80 to 87 and y 4 to 19, and the checks below probe both sides of
    // those edges.
    auto& r = object.AddComponent<SpriteRenderer>(
        Sprite::Create(Texture::Create(16, 16, pixels), {8, 0, 8, 16}, {0, 0}));
    r.SetColor({0.0f, 1.0f, 0.0f, 1.0f});
    object.transform().SetPosition(Vec2{1, 1});
    app.Step();
    // World (1, 1) is 16 pixels right and up of the centre (64, 36): the pivot corner lands there.
    EXPECT_EQ(app.Rgb(80, 19), 0x00FF00u) << "inside: white times the green tint";
    EXPECT_EQ(app.Rgb(87, 19), 0x00FF00u);
    EXPECT_EQ(app.Rgb(88, 19), 0x000000u) << "eight pixels wide";
    EXPECT_EQ(app.Rgb(79, 19), 0x000000u) << "left of the pivot";
    EXPECT_EQ(app.Rgb(80, 20), 0x000000u) << "below the pivot";
    EXPECT_EQ(app.Rgb(80, 4), 0x00FF00u);
}

TEST(SpriteDrawing, RectanglesOutsideTheTextureDrawNothing) {
    SoftwareRenderApp app;
    auto atlas = Texture::Solid(32, 16, kRed);
    // The first three lie wholly outside the 32 x 16 texture. The last overlaps it by 8 columns
    // but ends at 40, and it must draw nothing either, not a clipped part.
    const RectInt outside[] = {{32, 0, 16, 16}, {-16, 0, 16, 16}, {16, 16, 16, 16}, {24, 0, 16, 16}};
    for (const RectInt& rect : outside) {
        app.scene().CreateGameObject("tile").AddComponent<SpriteRenderer>(Sprite::Create(atlas, rect));
    }
    app.Step();
    EXPECT_EQ(app.Rgb(64, 36), 0x000000u);
}

TEST(SpriteDrawing, RotatesAboutThePivotAndMirrorsOnNegativeScale) {
    SoftwareRenderApp app;
    // A 16 x 4 bar, red on its left end.
    std::vector<uint32_t> pixels(16 * 4, Texture::Pack(255, 255, 255));
    for (int y = 0; y < 4; ++y) {
        // Only the first column is red, which marks the left end and makes a turn the wrong way
        // visible.
        pixels[static_cast<size_t>(y * 16)] = kRed;
    }
    GameObject& object = app.scene().CreateGameObject("bar");
    object.AddComponent<SpriteRenderer>(Sprite::Whole(Texture::Create(16, 4, pixels)));
    // Lying flat, the bar spans x 56 to 71. Upright it spans y 28 to 43 around the same centre, so
    // (56, 36) falls empty and the red end is at the bottom, y 43.
    object.transform().SetLocalRotation(90.0f);
    app.Step();
    EXPECT_EQ(app.Rgb(64, 30), 0xFFFFFFu) << "standing upright";
    EXPECT_EQ(app.Rgb(56, 36), 0x000000u);
    EXPECT_EQ(app.Rgb(64, 43), 0xFF0000u) << "turned anticlockwise: the left end points down";

    // The rotation is cleared first so that the mirroring is checked by itself.
    object.transform().SetLocalRotation(0.0f);
    object.transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    app.Step();
    EXPECT_EQ(app.Rgb(71, 36), 0xFF0000u) << "mirrored: the left end is on the right";
    EXPECT_EQ(app.Rgb(56, 36), 0xFFFFFFu);
}

TEST(SpriteDrawing, LetterboxKeepsTheProportionsOnAVeryWideScreen) {
    SoftwareRenderApp app({320, 72});
    // A blue background makes the viewport stand out from the bars, which stay black.
    app.camera->SetBackgroundColor(Color::FromRgba8(0, 0, 255));
    app.Step();
    // 21:9 of 72 lines is 168 pixels, centred: bars of 76 on both sides.
    EXPECT_EQ(app.Rgb(75, 36), 0x000000u);
    EXPECT_EQ(app.Rgb(76, 36), 0x0000FFu);
    EXPECT_EQ(app.Rgb(243, 36), 0x0000FFu);
    // The viewport starts at 76 and is 168 wide, so 243 is its last column and 244 the first of
    // the right bar.
    EXPECT_EQ(app.Rgb(244, 36), 0x000000u);
}

TEST(SpriteDrawing, SavesThePictureAsPng) {
    SoftwareRenderApp app;
    app.AddSquare("s", kRed, {0, 0});
    app.Step();
    std::string path = ::testing::TempDir() + "render_shot.png";
    ASSERT_TRUE(app.renderer().SaveScreenshot(path));
    // Loading the file again checks the size, a pixel inside the square and one of the background
    // after the trip through PNG.
    auto loaded = Texture::LoadAsset(path);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->width(), 128);
    EXPECT_EQ(loaded->height(), 72);
    EXPECT_EQ(loaded->PixelFromBottom(64, 36), kRed);
    EXPECT_EQ(loaded->PixelFromBottom(2, 2), Texture::Pack(0, 0, 0));
}

} // namespace
} // namespace engine
