#pragma once

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

#include <string>
#include <vector>

namespace engine {

class Scene;

// Where events, frame times and the screen come from: a window, nothing (headless) or a recording.
class PlatformBackend {
public:
    virtual ~PlatformBackend() = default;
    // Appends the events that arrived since the last call.
    virtual void PollEvents(std::vector<InputEvent>& out) = 0;
    // Length of the frame about to run, from the measured wall-clock time or the nominal frame time.
    virtual float NextFrameSeconds(float measuredSeconds, float nominalSeconds) = 0;
    // Screen size in pixels.
    virtual Vec2 screenSize() const = 0;
    // A backend that shows frames to a person is paced to the target frame rate.
    virtual bool paced() const { return false; }
};

// Draws a scene into the screen of the platform or into an image.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Render(Scene& scene, Vec2 screenSize) = 0;
    // Writes the last rendered frame as a PNG; false with a log message when this backend cannot.
    virtual bool SaveScreenshot(const std::string& path);
};

// Headless platform: nominal frame times, a fixed screen size, and no events of its own but the
// quit that a caught stop signal asks for.
class NullPlatform final : public PlatformBackend {
public:
    explicit NullPlatform(Vec2 screenSize = {1280, 720}) : screenSize_(screenSize) {}
    void PollEvents(std::vector<InputEvent>& out) override;
    float NextFrameSeconds(float, float nominalSeconds) override { return nominalSeconds; }
    Vec2 screenSize() const override { return screenSize_; }

private:
    Vec2 screenSize_;
};

class NullRenderer final : public RenderBackend {
public:
    void Render(Scene&, Vec2) override {}
};

} // namespace engine
