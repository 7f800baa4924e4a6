/*
 * Tests how textures are packed onto shared SDL pages and drawn from them. A page set finds a
 * place for each texture on first use, and the sprite drawer uses those places to send quads of
 * different textures out in one batch. The tests draw or copy into a small software image and
 * compare single pixels, covering the edge frame, changed pixels, textures too large for a page
 * and the reuse of room.
 */
#include "engine/render/SdlSpriteDrawer.h"
#include "engine/render/SdlTexturePages.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

constexpr uint32_t kRed = Texture::Pack(255, 0, 0);
constexpr uint32_t kGreen = Texture::Pack(0, 255, 0);
constexpr uint32_t kBlue = Texture::Pack(0, 0, 255);
constexpr uint32_t kWhite = Texture::Pack(255, 255, 255);

// SDL's software renderer on an image of its own, read back as 0xAABBGGRR like a texture.
class SoftwareTarget {
public:
    SoftwareTarget(int width = 64, int height = 32) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    // The renderer draws into the surface, so it has to go first.
    ~SoftwareTarget() {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    SDL_Renderer* renderer() const { return renderer_; }
    uint32_t At(int x, int y) const {
        // The pitch is the length of a row in bytes, so a quarter of it is the row length in
        // pixels: with a pitch of 256, (4, 4) is pixel 4 * 64 + 4 = 260.
        return static_cast<const uint32_t*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
    }
    // Copies a rectangle of the page as it is onto the image's top left corner.
    void CopyFromPage(const SdlTexturePages::Place& place, int x, int y, int w, int h) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        // Without blending, the texels arrive with their own alpha instead of being mixed with the
        // cleared image.
        SDL_SetTextureBlendMode(place.page, SDL_BLENDMODE_NONE);
        const SDL_Rect source{x, y, w, h};
        const SDL_Rect target{0, 0, w, h};
        SDL_RenderCopy(renderer_, place.page, &source, &target);
        // SDL may queue draw commands, and At reads the surface's memory directly, so they must be
        // carried out first.
        SDL_RenderFlush(renderer_);
        // The page goes back to blending, as sprites need it.
        SDL_SetTextureBlendMode(place.page, SDL_BLENDMODE_BLEND);
    }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// Left half `left`, right half `right`, so that a wrong source column shows.
std::shared_ptr<Texture> Halves(uint32_t left, uint32_t right) {
    return Texture::Create(2, 1, {left, right});
}

// Shows the whole texture enlarged by `scale`: a 2 x 1 texture at scale 8 covers 16 x 8 pixels, 8
// x 8 for each texel. The quad keeps only a pointer, so the texture must outlive every list it is
// in.
DrawQuad Quad(const Texture& texture, float x, float y, float scale) {
    DrawQuad quad;
    quad.texture = &texture;
    quad.source = {0, 0, texture.width(), texture.height()};
    quad.target = {x, y, texture.width() * scale, texture.height() * scale};
    quad.color = Color::White();
    return quad;
}

DrawList ListOf(std::vector<DrawQuad> quads, int width = 64, int height = 32) {
    DrawList list;
    list.hasCamera = true;
    list.viewport = {0, 0, width, height};
    list.quads = std::move(quads);
    return list;
}

TEST(TexturePages, SpritesOfDifferentTexturesInTurnGoOutInOneBatchEachWithItsTexels) {
    SoftwareTarget target;
    SdlSpriteDrawer drawer(target.renderer(), SdlSpriteDrawer::Mode::Batched);
    const auto redGreen = Halves(kRed, kGreen);
    const auto blueWhite = Halves(kBlue, kWhite);
    const auto greenBlue = Halves(kGreen, kBlue);
    // The first texture returns after the second, an order that would need a batch for each change
    // of texture if each had an SDL texture of its own.
    drawer.Draw(ListOf({Quad(*redGreen, 0, 0, 8), Quad(*blueWhite, 16, 0, 8), Quad(*redGreen, 32, 0, 8),
                        Quad(*greenBlue, 48, 16, 8)}));
    EXPECT_EQ(drawer.batchesDrawn(), 1);
    struct Probe {
        int x;
        int y;
        uint32_t rgba;
    };
    // Each probe lies well inside the 8 x 8 block of one texel. The last, (52, 4), is above the
    // fourth quad, which starts at y 16, and must still be the black background.
    const Probe probes[] = {{4, 4, kRed},     {12, 4, kGreen}, {20, 4, kBlue},
                            {28, 4, kWhite},  {36, 4, kRed},   {44, 4, kGreen},
                            {52, 20, kGreen}, {60, 20, kBlue}, {52, 4, 0xFF000000u}};
    for (const Probe& p : probes) {
        EXPECT_EQ(target.At(p.x, p.y), p.rgba) << p.x << ", " << p.y;
    }
}

// The copy of a texture's edges round it on the page is what clamping to the edge would sample.
TEST(TexturePages, FramesEachTextureWithItsEdgeTexels) {
    SoftwareTarget target;
    SdlTexturePages pages(target.renderer());
    const auto first = Halves(kRed, kGreen);
    const auto second = Texture::Create(1, 2, {kBlue, kWhite});
    // Placed first so that the second texture has to share the page with a neighbour.
    pages.Find(*first);
    const SdlTexturePages::Place place = pages.Find(*second);
    ASSERT_NE(place.page, nullptr);
    // Starts one texel up and left of the 1 x 2 texture and takes 3 x 4 texels: the texture and a
    // frame one texel wide.
    target.CopyFromPage(place, place.x - 1, place.y - 1, 3, 4);
    // Rows 1 and 2 are the texture itself; rows 0 and 3 repeat its top and bottom texel, and the
    // outer columns repeat its only column.
    const uint32_t expected[4][3] = {
        {kBlue, kBlue, kBlue}, {kBlue, kBlue, kBlue}, {kWhite, kWhite, kWhite}, {kWhite, kWhite, kWhite}};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(target.At(x, y), expected[y][x]) << x << ", " << y;
        }
    }
}

TEST(TexturePages, ChangedPixelsAreDrawnAfterTheChange) {
    SoftwareTarget target;
    SdlSpriteDrawer drawer(target.renderer(), SdlSpriteDrawer::Mode::Batched);
    const auto other = Halves(kBlue, kBlue);
    const auto changing = Halves(kRed, kGreen);
    const DrawList list = ListOf({Quad(*other, 0, 0, 8), Quad(*changing, 16, 0, 8)});
    // The first draw puts both textures on the page, so the second one has to notice that a copy
    // there is out of date.
    drawer.Draw(list);
    changing->SetPixelFromBottom(1, 0, kWhite);
    drawer.Draw(list);
    EXPECT_EQ(target.At(20, 4), kRed);
    // x 28 is 12 pixels into the quad that starts at 16, so it shows texel 1, the one that was
    // changed.
    EXPECT_EQ(target.At(28, 4), kWhite);
    EXPECT_EQ(target.At(4, 4), kBlue);
}

TEST(TexturePages, ATextureTooLargeForAPageDrawsFromOneOfItsOwn) {
    SoftwareTarget target;
    SdlTexturePages pages(target.renderer(), 8);
    const auto small = Halves(kRed, kGreen);
    // With one texel of frame on each side it would need 10 texels of width, more than the page's
    // 8.
    const auto large = Texture::Create(8, 1, std::vector<uint32_t>(8, kBlue));
    const SdlTexturePages::Place onPage = pages.Find(*small);
    const SdlTexturePages::Place own = pages.Find(*large);
    ASSERT_NE(own.page, nullptr);
    EXPECT_NE(own.page, onPage.page);
    EXPECT_EQ(own.x, 0);
    EXPECT_EQ(own.pageWidth, 8.0f);
    // Only shared pages are counted, not the texture that the large one has to itself.
    EXPECT_EQ(pages.pageCount(), 1);
    target.CopyFromPage(own, 0, 0, 8, 1);
    EXPECT_EQ(target.At(7, 0), kBlue);
}

// Scenes come and go with their textures; the room of the ones gone is used again, and the ones
// left keep their texels through the packing.
TEST(TexturePages, TheRoomOfTexturesGoneIsPackedAnew) {
    SoftwareTarget target;
    SdlTexturePages pages(target.renderer(), 8);
    const auto kept = Halves(kRed, kGreen);
    pages.Find(*kept);
    {
        std::vector<std::shared_ptr<Texture>> gone;
        for (int i = 0; i < 6; ++i) {
            // With its frame each takes 6 x 6 of an 8 x 8 page, which leaves no room for a second
            // one or for the framed 4 x 3 of the kept texture. Six of them and the kept one
            // therefore need 7 pages.
            gone.push_back(Texture::Create(4, 4, std::vector<uint32_t>(16, kBlue)));
            pages.Find(*gone.back());
        }
        // These textures are still held by the vector, so nothing may be dropped yet.
        pages.ForgetDeadTextures();
        EXPECT_EQ(pages.pageCount(), 7);
    }
    // The vector is gone and its textures with it, so only the kept one is left to pack.
    pages.ForgetDeadTextures();
    EXPECT_EQ(pages.pageCount(), 1);
    // Asked for again because packing may have moved the texture, which would make an earlier
    // place wrong.
    const SdlTexturePages::Place place = pages.Find(*kept);
    target.CopyFromPage(place, place.x, place.y, 2, 1);
    EXPECT_EQ(target.At(0, 0), kRed);
    EXPECT_EQ(target.At(1, 0), kGreen);
}

} // namespace
} // namespace engine
