/*
 * Turns a scene into pixels by one path: RenderWorld::Build fills a draw list and an
 * SdlSpriteDrawer draws it, into the window, which is then presented, or into a surface in memory.
 * Screenshots of both kinds end in SavePng. The software renderer owns a chain of surface, SDL
 * renderer and drawer, built in that order by Create and torn down in reverse, since each needs
 * the one before it.
 */
#include "engine/render/backend_sdl_renderers.h"

#include "engine/app/backend_sdl_window.h"
#include "engine/core/Log.h"
#include "engine/core/WholeFile.h"
#include "engine/render/RenderWorld.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

// An SDL stream that appends what is written to a string.
size_t AppendToString(SDL_RWops* stream, const void* bytes, size_t size, size_t count) {
    auto* out = static_cast<std::string*>(stream->hidden.unknown.data1);
    out->append(static_cast<const char*>(bytes), size * count);
    // SDL expects the number of objects written, not bytes: one object of 4096 bytes returns 1.
    // Fewer than `count` would read as a failed write.
    return count;
}

// Encoded in memory first: the image library reports success even when the disk refused its last
// bytes, so the file is written, and replaced, only as a whole.
bool SavePng(SDL_Surface* surface, const std::string& path) {
    std::string png;
    SDL_RWops* stream = surface != nullptr ? SDL_AllocRW() : nullptr;
    if (stream == nullptr) {
        Log::Error("Cannot write the screenshot " + path + ": " + SDL_GetError());
        return false;
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    // The stream only takes bytes in order: -1 tells SDL that the size is unknown and that seeking
    // fails.
    stream->size = [](SDL_RWops*) -> Sint64 { return -1; };
    stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = AppendToString;
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    stream->hidden.unknown.data1 = &png;
    // The 1 passes ownership of the stream to the library, whose close runs the callback above;
    // freeing it here as well would free it twice.
    if (IMG_SavePNG_RW(surface, stream, 1) != 0) {
        Log::Error("Cannot write the screenshot " + path + ": " + IMG_GetError());
        return false;
    }
    std::string error;
    if (!WholeFile::Replace(path, png, {}, 0666, error)) {
        Log::Error("Cannot write the screenshot " + path + ": " + error);
        return false;
    }
    return true;
}

} // namespace

SdlWindowRenderer::SdlWindowRenderer(SdlWindowPlatform& window)
    : window_(window), drawer_(window.sdlRenderer(), SdlSpriteDrawer::Mode::Batched) {}

void SdlWindowRenderer::Render(Scene& scene, Vec2 screenSize) {
    RenderWorld::Build(scene, screenSize, list_);
    drawer_.Draw(list_);
    SDL_RenderPresent(window_.sdlRenderer());
}

bool SdlWindowRenderer::SaveScreenshot(const std::string& path) {
    SDL_Renderer* r = window_.sdlRenderer();
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = shot != nullptr &&
              SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    if (!ok) {
        Log::Error("Cannot read the window for the screenshot " + path + ": " + SDL_GetError());
    }
    ok = ok && SavePng(shot, path);
    SDL_FreeSurface(shot);
    return ok;
}

SdlSoftwareRenderer::SdlSoftwareRenderer(Vec2 size) {
    Create(static_cast<int>(size.x), static_cast<int>(size.y));
}

SdlSoftwareRenderer::~SdlSoftwareRenderer() {
    DestroySurface();
}

void SdlSoftwareRenderer::Create(int width, int height) {
    DestroySurface();
    // Each side is at least one pixel: a size of 0 by -5 gives a 1 by 1 surface.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width > 0 ? width : 1, height > 0 ? height : 1, 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (renderer_ == nullptr) {
        // Copied before the clean-up, whose SDL calls may replace the error text. The clean-up is
        // needed here because a constructor that throws never reaches its destructor.
        std::string reason = SDL_GetError();
        DestroySurface();
        throw std::runtime_error("cannot create the software renderer: " + reason);
    }
    drawer_ = std::make_unique<SdlSpriteDrawer>(renderer_, SdlSpriteDrawer::Mode::Copies);
}

void SdlSoftwareRenderer::DestroySurface() {
    // Nulling each pointer lets this run again, or before anything was made, as in the first
    // Create.
    drawer_.reset();
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

void SdlSoftwareRenderer::Render(Scene& scene, Vec2 screenSize) {
    // A replayed recording may ask for any size; the image follows only one it can hold.
    constexpr float kLargestSide = 8192.0f;
    // NaN fails these comparisons too. An unusable size keeps the present one; 1280.6 is rounded
    // to 1281.
    const bool usable = screenSize.x >= 1.0f && screenSize.x <= kLargestSide && screenSize.y >= 1.0f &&
                        screenSize.y <= kLargestSide;
    const int w = usable ? static_cast<int>(std::lround(screenSize.x)) : surface_->w;
    const int h = usable ? static_cast<int>(std::lround(screenSize.y)) : surface_->h;
    // Only on a real change, because Create throws away the drawer along with the surface.
    if (w != surface_->w || h != surface_->h) {
        Create(w, h);
    }
    RenderWorld::Build(scene, {static_cast<float>(surface_->w), static_cast<float>(surface_->h)}, list_);
    drawer_->Draw(list_);
}

bool SdlSoftwareRenderer::SaveScreenshot(const std::string& path) {
    return SavePng(surface_, path);
}

uint32_t SdlSoftwareRenderer::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
        return 0;
    }
    // The pitch is a row's length in bytes, padding included, so a quarter of it is the row step
    // in pixels: with a pitch of 400, (3, 2) is element 2 * 100 + 3 = 203.
    return static_cast<const uint32_t*>(
        surface_->pixels)[static_cast<size_t>(y) * (surface_->pitch / 4) + static_cast<size_t>(x)];
}

} // namespace engine
