#pragma once

#include "engine/app/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/backend_sdl_renderers.h"

#include <memory>
#include <string>

namespace engine::testing {

// A headless application drawing through the software renderer, with a camera at the origin that
// shows 8 x 4.5 units on 128 x 72 pixels: 16 screen pixels per unit, one per sprite pixel.
class SoftwareRenderApp {
public:
    explicit SoftwareRenderApp(Vec2 size = {128, 72})
        : app(std::make_unique<NullPlatform>(size), std::make_unique<SdlSoftwareRenderer>(size)) {
        app.scenes().Register("Test", [](Scene&) {});
        app.scenes().LoadImmediate("Test");
        camera = &scene().CreateGameObject("Camera").AddComponent<Camera>();
        camera->SetOrthographicSize(size.y / 32.0f);
        camera->SetBackgroundColor(Color::Black());
    }
    Scene& scene() { return app.scenes().active(); }
    SdlSoftwareRenderer& renderer() { return static_cast<SdlSoftwareRenderer&>(app.renderer()); }
    void Step(int frames = 1) { app.Step(frames); }
    // 0xRRGGBB of the last frame at (x, y) counted from the top left.
    uint32_t Rgb(int x, int y) { return renderer().PixelAt(x, y) & 0xFFFFFFu; }

    // A sprite of one colour, `pixels` wide and high, at a world position.
    SpriteRenderer& AddSquare(const std::string& name, uint32_t rgba, Vec2 at, int pixels = 16) {
        GameObject& object = scene().CreateGameObject(name);
        object.transform().SetPosition(at);
        return object.AddComponent<SpriteRenderer>(Sprite::Whole(Texture::Solid(pixels, pixels, rgba)));
    }

    Application app;
    Camera* camera = nullptr;
};

} // namespace engine::testing
