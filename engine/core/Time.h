#pragma once

namespace engine {

// The clock of the frame loop. The application advances it; everything else only reads it.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    // A long hitch must not make the game jump: one frame never advances game time by more than this.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    static float timeScale() { return state().timeScale; }
    static void SetTimeScale(float scale) { state().timeScale = scale < 0.0f ? 0.0f : scale; }

    // Scaled length of the current frame (or of the fixed step while fixed updates run).
    static float deltaTime() {
        return state().inFixedStep ? state().fixedDeltaTimeScaled : state().deltaTime;
    }
    static float unscaledDeltaTime() { return state().unscaledDeltaTime; }
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    // Game time in seconds since the application started; stands still at time scale 0.
    static double time() { return state().inFixedStep ? state().fixedTime : state().time; }
    // Game time of the frame, also while fixed updates run; routine waits are measured on it.
    static double frameTime() { return state().time; }
    static double fixedTime() { return state().fixedTime; }
    static double unscaledTime() { return state().unscaledTime; }
    static long long frameCount() { return state().frameCount; }
    static bool inFixedStep() { return state().inFixedStep; }

    // Called by the application only.
    static void Reset();
    static void BeginFrame(float unscaledFrameSeconds);
    static void BeginFixedStep();
    static void EndFixedStep();

private:
    struct State {
        float timeScale = 1.0f;
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        float fixedDeltaTimeScaled = kFixedDeltaTime;
        double time = 0.0;
        double fixedTime = 0.0;
        double unscaledTime = 0.0;
        long long frameCount = 0;
        bool inFixedStep = false;
    };
    static State& state();
};

} // namespace engine
