#pragma once

#include "engine/app/Backends.h"
#include "engine/render/DrawList.h"
#include "engine/render/SdlSpriteDrawer.h"

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class SdlWindowPlatform;

// Draws the scene's sprites into the window, batching runs of one texture into single calls.
class SdlWindowRenderer final : public RenderBackend {
public:
    explicit SdlWindowRenderer(SdlWindowPlatform& window);
    void Render(Scene& scene, Vec2 screenSize) override;
    bool SaveScreenshot(const std::string& path) override;

private:
    SdlWindowPlatform& window_;
    SdlSpriteDrawer drawer_;
    DrawList list_;
};

// Draws into an image in memory with SDL's software renderer; needs no display.
class SdlSoftwareRenderer final : public RenderBackend {
public:
    // Throws std::runtime_error when SDL cannot make the surface.
    explicit SdlSoftwareRenderer(Vec2 size);
    ~SdlSoftwareRenderer() override;
    SdlSoftwareRenderer(const SdlSoftwareRenderer&) = delete;
    SdlSoftwareRenderer& operator=(const SdlSoftwareRenderer&) = delete;

    // The image follows the screen size it is given.
    void Render(Scene& scene, Vec2 screenSize) override;
    bool SaveScreenshot(const std::string& path) override;

    SDL_Surface* surface() const { return surface_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    // ARGB pixel of the last frame at (x, y) from the top left.
    uint32_t PixelAt(int x, int y) const;

private:
    void Create(int width, int height);
    void DestroySurface();

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlSpriteDrawer> drawer_;
    DrawList list_;
};

} // namespace engine
