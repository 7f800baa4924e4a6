/*
 * Holds images as 32-bit pixels, loads them through SDL_image and gives access counted from the
 * lower-left corner. Every creation path ends in the constructor, which takes a fresh id and makes
 * the pixel count fit the size. Writing a pixel raises the version, so a copy kept by id and
 * version can be seen to be stale.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstring>

namespace engine {
namespace {
// Counting starts at 1, so an id of 0 can stand for no texture; being atomic, it gives distinct
// ids across threads.
std::atomic<uint64_t> gNextTextureId{1};
} // namespace

Texture::Texture(int width, int height, std::vector<uint32_t> pixels)
    : width_(width < 0 ? 0 : width), height_(height < 0 ? 0 : height), pixels_(std::move(pixels)),
      id_(gNextTextureId++) {
    // Cuts a long vector or pads a short one with transparent pixels, so the bounds checks on x
    // and y are enough for indexing.
    pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
}

std::shared_ptr<Texture> Texture::Create(int width, int height, std::vector<uint32_t> pixels) {
    return std::make_shared<Texture>(width, height, std::move(pixels));
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, uint32_t rgba) {
    return Create(width, height, std::vector<uint32_t>(static_cast<size_t>(width * height), rgba));
}

std::shared_ptr<Texture> Texture::LoadAsset(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr) {
        Log::Warning("Cannot load the image " + file.string() + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        Log::Warning("Cannot convert the image " + file.string() + ": " + SDL_GetError());
        return nullptr;
    }
    std::vector<uint32_t> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
    SDL_LockSurface(rgba);
    // Goes row by row because a surface's pitch may be larger than width times 4.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&pixels[static_cast<size_t>(y) * static_cast<size_t>(rgba->w)],
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    auto texture = Create(rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return texture;
}

uint32_t Texture::PixelFromBottom(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return 0;
    }
    // In an image 16 high, y 0 reads stored row 15.
    return pixels_[static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) +
                   static_cast<size_t>(x)];
}

void Texture::SetPixelFromBottom(int x, int y, uint32_t rgba) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    pixels_[static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] =
        rgba;
    ++version_;
}

} // namespace engine
