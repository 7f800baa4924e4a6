#pragma once

#include "engine/animation/AnimationClip.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Float, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0.0f;
};

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less };
    int parameter = -1;
    Mode mode = Mode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    // -1: from any state.
    int from = -1;
    int to = -1;
    std::vector<AnimatorCondition> conditions;
    // Normalised time of the source state (1 = one play of its clip) before the transition may fire;
    // negative: none.
    float exitTime = -1.0f;
    bool canTransitionToSelf = false;
};

struct AnimatorState {
    std::string name;
    std::string tag;
    float speed = 1.0f;
    bool loop = true;
    // A plain state has one clip; a blend state picks among up, right, down, left by the dominant axis
    // of two float parameters (a tie goes to the vertical axis).
    int clip = -1;
    int blendX = -1;
    int blendY = -1;
    std::array<int, 4> directionClips{-1, -1, -1, -1};

    bool isBlend() const { return blendX >= 0 && blendY >= 0; }
};

// The shared, read-only description an Animator runs: parameters, states, transitions and clips.
// Loaded from JSON (see assets/README.md for the format).
class AnimatorController {
public:
    static constexpr const char* kAssetExtension = ".json";

    // Null with a warning naming the problem.
    static std::shared_ptr<AnimatorController> LoadAsset(const std::filesystem::path& file);
    // Textures of the clips are loaded through Resources by their asset paths.
    static std::shared_ptr<AnimatorController> Parse(const nlohmann::json& document, std::string& error);
    static std::shared_ptr<AnimatorController> ParseText(const std::string& text, std::string& error);

    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    const std::vector<AnimationClip>& clips() const { return clips_; }
    int defaultState() const { return defaultState_; }
    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;

private:
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::vector<AnimationClip> clips_;
    int defaultState_ = 0;
};

} // namespace engine
