#include "engine/app/Application.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <chrono>
#include <thread>

namespace engine {
namespace {
Application* gCurrent = nullptr;
int gTargetFrameRate = 60;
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
    return gTargetFrameRate;
}

long long Application::Run(long long maxFrames) {
    using Clock = std::chrono::steady_clock;
    long long frames = 0;
    Clock::time_point last = Clock::now();
    while (!quitRequested_ && (maxFrames <= 0 || frames < maxFrames)) {
        const float nominal = 1.0f / static_cast<float>(gTargetFrameRate);
        if (platform_->paced()) {
            // Caps the frame rate so that a phone does not run hot.
            auto frameEnd =
                last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(nominal));
            std::this_thread::sleep_until(frameEnd);
        }
        Clock::time_point now = Clock::now();
        float measured = std::chrono::duration<float>(now - last).count();
        last = now;
        RunFrame(platform_->NextFrameSeconds(measured, nominal), frames + 1 == maxFrames);
        ++frames;
    }
    return frames;
}

void Application::Step(int frames, float frameSeconds) {
    for (int i = 0; i < frames && !quitRequested_; ++i) {
        RunFrame(frameSeconds, i + 1 == frames);
    }
}

void Application::HandleWindowEvents(const std::vector<InputEvent>& events) {
    for (const InputEvent& e : events) {
        switch (e.type) {
        case InputEvent::Type::FocusGained:
        case InputEvent::Type::FocusLost: {
            bool focused = e.type == InputEvent::Type::FocusGained;
            if (focused == focused_) {
                break;
            }
            focused_ = focused;
            for (const FocusListener& listener : focusListeners_) {
                listener(focused);
            }
            scenes_.active().BroadcastApplicationFocus(focused);
            break;
        }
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
