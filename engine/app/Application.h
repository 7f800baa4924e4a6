#pragma once

#include "engine/app/Backends.h"
#include "engine/scene/SceneManager.h"

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Runs the frame loop over a platform and a renderer. One application exists at a time.
class Application {
public:
    using FrameObserver = std::function<void(float frameSeconds, const std::vector<InputEvent>& events)>;
    using FocusListener = std::function<void(bool focused)>;

    Application(std::unique_ptr<PlatformBackend> platform, std::unique_ptr<RenderBackend> renderer);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* Current();

    SceneManager& scenes() { return scenes_; }
    PlatformBackend& platform() { return *platform_; }
    RenderBackend& renderer() { return *renderer_; }
    void SetRenderer(std::unique_ptr<RenderBackend> renderer) { renderer_ = std::move(renderer); }
    Vec2 screenSize() const { return scenes_.screenSize(); }
    bool focused() const { return focused_; }

    // Runs frames until Quit is requested or maxFrames have run (0: no limit). Returns the frames run.
    long long Run(long long maxFrames = 0);
    // Runs frames of a fixed length with the platform's events and injected input (tests).
    void Step(int frames, float frameSeconds = 1.0f / 60.0f);
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Off: Run and Step draw only the frame that ends them, the last or the one that hears a quit
    // before it draws; enough for a screenshot of a run nobody watches. On by default.
    void SetDrawsEveryFrame(bool every) { drawsEveryFrame_ = every; }

    static void SetTargetFrameRate(int fps);
    // The target, or the cap when it is lower.
    static int targetFrameRate();
    // A limit below any target, for a power-saving mode; 0 lifts it.
    static void SetFrameRateCap(int fps);

    // Sees every frame's length and input before the frame runs (the recorder).
    void SetFrameObserver(FrameObserver observer) { observer_ = std::move(observer); }
    // Called when the window gains or loses the focus, before the components hear of it.
    void AddFocusListener(FocusListener listener) { focusListeners_.push_back(std::move(listener)); }
    // Tells the listeners and the components of a change of focus; nothing happens when it is none.
    // A platform calls it between frames when the change cannot wait for the next frame's events.
    void SetFocused(bool focused);

private:
    // One frame of Run, paced and timed; false once the run is over.
    bool RunLoopFrame();
    void RunFrame(float unscaledSeconds, bool lastOfRun);
    void HandleWindowEvents(const std::vector<InputEvent>& events);

    std::unique_ptr<PlatformBackend> platform_;
    std::unique_ptr<RenderBackend> renderer_;
    SceneManager scenes_;
    FrameObserver observer_;
    std::vector<FocusListener> focusListeners_;
    double fixedAccumulator_ = 0.0;
    std::chrono::steady_clock::time_point lastFrameStart_;
    long long runFrames_ = 0;
    long long runMaxFrames_ = 0;
#ifdef __EMSCRIPTEN__
    std::chrono::steady_clock::time_point nextFrameDue_;
#endif
    bool focused_ = true;
    bool quitRequested_ = false;
    bool drawsEveryFrame_ = true;
    Application* previous_;
};

} // namespace engine
