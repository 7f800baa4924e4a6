#pragma once

#include "engine/app/Application.h"
#include "engine/core/Time.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::testing {

// A headless application with one empty scene, stepped at a fixed frame time.
class HeadlessApp {
public:
    explicit HeadlessApp(float frameSeconds = 1.0f / 60.0f)
        : app(std::make_unique<NullPlatform>(), std::make_unique<NullRenderer>()),
          frameSeconds_(frameSeconds) {
        app.scenes().Register("Test", [](Scene&) {});
        app.scenes().LoadImmediate("Test");
    }
    Scene& scene() { return app.scenes().active(); }
    void Step(int frames = 1) { app.Step(frames, frameSeconds_); }

    Application app;

private:
    float frameSeconds_;
};

// Appends what happened, in order, to a shared log of strings.
using EventLog = std::vector<std::string>;

} // namespace engine::testing
