/*
 * Compares drawing a crowd of sprites through the engine's software renderer with plain
 * SDL_RenderCopy calls. Both benchmarks take a sprite count and a pixel scale, and build their
 * sprites with MakeAtlas and MakeSprites, so they draw the same cells at the same places. The
 * engine side renders a scene of sprite objects seen by a camera, while the plain side works out
 * its rectangles before the timed loop and just copies them.
 */
#include "engine/app/Application.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/backend_sdl_renderers.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace engine;

constexpr Vec2 kScreen{1280, 720};
constexpr int kCells = 8;

// Eight 16 x 16 cells of distinct colours with a transparent border, like a sprite atlas.
std::shared_ptr<Texture> MakeAtlas() {
    // Starts as zeros, which is fully transparent; the loops below fill pixels 1 to 14 of each
    // cell and leave a border one pixel wide.
    std::vector<uint32_t> pixels(static_cast<size_t>(kCells * 16 * 16), 0);
    for (int cell = 0; cell < kCells; ++cell) {
        for (int y = 1; y < 15; ++y) {
            for (int x = 1; x < 15; ++x) {
                // Rows span the whole atlas of 128 pixels, so pixel (1, 1) of cell 3 is at 128 +
                // 48 + 1 = 177. The first channel of cell 7 is 280, which the cast wraps to 24,
                // still unlike the other cells.
                pixels[static_cast<size_t>(y * kCells * 16 + cell * 16 + x)] = Texture::Pack(
                    static_cast<uint8_t>(40 * cell), static_cast<uint8_t>(255 - 20 * cell), 128);
            }
        }
    }
    return Texture::Create(kCells * 16, 16, std::move(pixels));
}

// The same sprites for both contestants: a cell and a world position inside the view.
struct SpriteSet {
    std::vector<int> cells;
    std::vector<Vec2> positions;
};

// The fixed seed gives the same set for the same count and size. Centres lie inside the view, so
// sprites near the edge are partly cut off.
SpriteSet MakeSprites(int count, float orthographicSize) {
    Random random(7);
    SpriteSet set;
    float halfHeight = orthographicSize;
    // Widens the half height by the screen's aspect: 22.5 becomes 40 on 1280 x 720.
    float halfWidth = orthographicSize * kScreen.x / kScreen.y;
    for (int i = 0; i < count; ++i) {
        set.cells.push_back(random.Next(kCells));
        set.positions.push_back({random.Range(-halfWidth, halfWidth), random.Range(-halfHeight, halfHeight)});
    }
    return set;
}

// Screen pixels per sprite pixel: 1 draws 16 x 16 on screen, 4 draws them as the gallery does.
float OrthographicSizeFor(int pixelScale) {
    // Half the view's height in world units, with 16 sprite pixels to a unit: 720 / 32 = 22.5 at
    // scale 1 and 5.625 at scale 4.
    return kScreen.y / (2.0f * 16.0f * static_cast<float>(pixelScale));
}

void BM_SoftwareRenderer(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const float size = OrthographicSizeFor(static_cast<int>(state.range(1)));
    Application app(std::make_unique<NullPlatform>(kScreen), std::make_unique<SdlSoftwareRenderer>(kScreen));
    app.scenes().Register("Bench", [](Scene&) {});
    app.scenes().LoadImmediate("Bench");
    Scene& scene = app.scenes().active();
    scene.CreateGameObject("Camera").AddComponent<Camera>().SetOrthographicSize(size);
    auto atlas = MakeAtlas();
    SpriteSet set = MakeSprites(count, size);
    for (int i = 0; i < count; ++i) {
        GameObject& object = scene.CreateGameObject("Sprite");
        object.transform().SetPosition(set.positions[static_cast<size_t>(i)]);
        auto& renderer = object.AddComponent<SpriteRenderer>(
            Sprite::Create(atlas, {set.cells[static_cast<size_t>(i)] * 16, 0, 16, 16}));
        // Spreads the sprites over the layers in turn and orders them by height, so the renderer
        // has mixed keys to deal with. A sprite at y = 2.5 gets -2500, and lower ones get greater
        // numbers.
        renderer.SetSortingLayer(i % kSortingLayerCount);
        renderer.SetSortingOrder(-static_cast<int>(set.positions[static_cast<size_t>(i)].y * 1000.0f));
    }
    for (auto _ : state) {
        app.renderer().Render(scene, kScreen);
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// The floor: the same sprites as precomputed SDL_RenderCopy calls on the same kind of renderer.
void BM_BareRenderCopy(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const float size = OrthographicSizeFor(static_cast<int>(state.range(1)));
    const float pixelsPerUnit = kScreen.y / (2.0f * size);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(kScreen.x), static_cast<int>(kScreen.y), 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    auto atlas = MakeAtlas();
    // The surface borrows the atlas's pixels without copying them, so the atlas must outlive it.
    // The pitch is in bytes, four for each pixel.
    SDL_Surface* pixels =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(atlas->pixels().data()), atlas->width(),
                                           atlas->height(), 32, atlas->width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, pixels);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SpriteSet set = MakeSprites(count, size);
    std::vector<SDL_Rect> sources;
    std::vector<SDL_Rect> targets;
    // Screen pixels per world unit, which is the side of a sprite: 16 at scale 1 and 64 at scale
    // 4.
    int side = static_cast<int>(pixelsPerUnit);
    for (int i = 0; i < count; ++i) {
        Vec2 p = set.positions[static_cast<size_t>(i)];
        sources.push_back({set.cells[static_cast<size_t>(i)] * 16, 0, 16, 16});
        // World y points up and screen y down, hence the minus. At scale 4 a sprite at the origin
        // has its corner at 640 - 32 = 608 and 360 - 32 = 328.
        targets.push_back({static_cast<int>(kScreen.x * 0.5f + p.x * pixelsPerUnit) - side / 2,
                           static_cast<int>(kScreen.y * 0.5f - p.y * pixelsPerUnit) - side / 2, side, side});
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < count; ++i) {
            SDL_RenderCopy(renderer, texture, &sources[static_cast<size_t>(i)],
                           &targets[static_cast<size_t>(i)]);
        }
        // SDL may queue the copies, so the flush makes the drawing happen inside the timed loop.
        SDL_RenderFlush(renderer);
    }
    state.SetItemsProcessed(state.iterations() * count);
    // The texture goes before the renderer that owns it, and the renderer before the surface it
    // draws into.
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(pixels);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

// Registers both counts at both scales, four runs for each benchmark. The order in Args must match
// the names and the reads of range(0) and range(1).
void SpriteCounts(benchmark::internal::Benchmark* b) {
    b->ArgNames({"sprites", "pixelScale"});
    for (int scale : {1, 4}) {
        for (int count : {1000, 3000}) {
            b->Args({count, scale});
        }
    }
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_SoftwareRenderer)->Apply(SpriteCounts);
BENCHMARK(BM_BareRenderCopy)->Apply(SpriteCounts);

} // namespace

BENCHMARK_MAIN();
