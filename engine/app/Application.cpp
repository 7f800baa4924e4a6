#include "engine/app/Application.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <chrono>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace engine {
namespace {
Application* gCurrent = nullptr;
int gTargetFrameRate = 60;
int gFrameRateCap = 0;
} // namespace

Application::Application(std::unique_ptr<PlatformBackend> platform, std::unique_ptr<RenderBackend> renderer)
    : platform_(std::move(platform)), renderer_(std::move(renderer)), previous_(gCurrent) {
    gCurrent = this;
    scenes_.SetScreenSize(platform_->screenSize());
    Time::Reset();
    Input::Reset();
}

Application::~Application() {
    if (gCurrent == this) {
        gCurrent = previous_;
    }
}

Application* Application::Current() {
    return gCurrent;
}

void Application::SetTargetFrameRate(int fps) {
    gTargetFrameRate = fps > 0 ? fps : 60;
}

int Application::targetFrameRate() {
    return gFrameRateCap > 0 ? std::min(gTargetFrameRate, gFrameRateCap) : gTargetFrameRate;
}

void Application::SetFrameRateCap(int fps) {
    gFrameRateCap = std::max(fps, 0);
}

long long Application::Run(long long maxFrames) {
    runMaxFrames_ = maxFrames;
    runFrames_ = 0;
    lastFrameStart_ = std::chrono::steady_clock::now();
#ifdef __EMSCRIPTEN__
    nextFrameDue_ = lastFrameStart_;
    // The browser calls a frame at each of its animation frames, which pace it. This call does not
    // return, and the caller's stack is unwound and reused by the frames: nothing a frame uses may
    // live on it, the application included.
    auto frame = [](void* self) {
        if (!static_cast<Application*>(self)->RunLoopFrame()) {
            emscripten_cancel_main_loop();
        }
    };
    emscripten_set_main_loop_arg(frame, this, 0, true);
#else
    while (RunLoopFrame()) {
    }
#endif
    return runFrames_;
}

bool Application::RunLoopFrame() {
    using Clock = std::chrono::steady_clock;
    if (quitRequested_ || (runMaxFrames_ > 0 && runFrames_ >= runMaxFrames_)) {
        return false;
    }
    const float nominal = 1.0f / static_cast<float>(targetFrameRate());
#ifndef __EMSCRIPTEN__
    if (platform_->paced()) {
        // Caps the frame rate so that a phone does not run hot.
        auto frameEnd = lastFrameStart_ +
                        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(nominal));
        std::this_thread::sleep_until(frameEnd);
    }
#endif
    Clock::time_point now = Clock::now();
    float measured = std::chrono::duration<float>(now - lastFrameStart_).count();
#ifdef __EMSCRIPTEN__
    // The browser cannot be made to wait: on a screen faster than the target frame rate, the
    // animation frames that come before the next frame is due are let pass. A quarter of a frame
    // early counts as on time, so that a screen at the target rate runs every frame.
    const auto frameLength =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(nominal));
    if (runFrames_ > 0 && now < nextFrameDue_ - frameLength / 4) {
        return true;
    }
    nextFrameDue_ = std::max(nextFrameDue_ + frameLength, now);
#endif
    lastFrameStart_ = now;
    RunFrame(platform_->NextFrameSeconds(measured, nominal), runFrames_ + 1 == runMaxFrames_);
    ++runFrames_;
    return true;
}

void Application::Step(int frames, float frameSeconds) {
    for (int i = 0; i < frames && !quitRequested_; ++i) {
        RunFrame(frameSeconds, i + 1 == frames);
    }
}

void Application::SetFocused(bool focused) {
    if (focused == focused_) {
        return;
    }
    focused_ = focused;
    for (const FocusListener& listener : focusListeners_) {
        listener(focused);
    }
    scenes_.active().BroadcastApplicationFocus(focused);
}

void Application::HandleWindowEvents(const std::vector<InputEvent>& events) {
    for (const InputEvent& e : events) {
        switch (e.type) {
        case InputEvent::Type::FocusGained:
        case InputEvent::Type::FocusLost:
            SetFocused(e.type == InputEvent::Type::FocusGained);
            break;
        case InputEvent::Type::Resize:
            scenes_.SetScreenSize(e.amount);
            break;
        case InputEvent::Type::Quit:
            quitRequested_ = true;
            break;
        default:
            break;
        }
    }
}

void Application::RunFrame(float unscaledSeconds, bool lastOfRun) {
    std::vector<InputEvent> events;
    platform_->PollEvents(events);
    for (const InputEvent& injected : Input::TakeInjected()) {
        events.push_back(injected);
    }
    if (observer_) {
        observer_(unscaledSeconds, events);
    }
    Time::BeginFrame(unscaledSeconds);
    Input::BeginFrame(events);
    HandleWindowEvents(events);

    scenes_.FinishPendingLoad();
    Scene& scene = scenes_.active();
    scene.RunStarts();

    fixedAccumulator_ += Time::deltaTime();
    while (fixedAccumulator_ >= Time::kFixedDeltaTime) {
        fixedAccumulator_ -= Time::kFixedDeltaTime;
        Time::BeginFixedStep();
        scene.RunFixedUpdate();
        Time::EndFixedStep();
    }

    scene.RunPreUpdate();
    scene.RunUpdate();
    scenes_.routines().ResumeFrameWaits();
    scene.RunLateUpdate();
    if (drawsEveryFrame_ || lastOfRun || quitRequested_) {
        renderer_->Render(scene, scenes_.screenSize());
    }
    scenes_.routines().ResumeEndOfFrame();
    scene.RunDeferredDestruction();
}

} // namespace engine
