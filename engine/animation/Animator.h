#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Runs an animator controller on its object: advances the current state once per frame (after
// Update, before rendering), takes the first transition whose conditions hold and applies the
// state's clip to the sprite and the tracked properties.
class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller)
        : controller_(std::move(controller)) {}

    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    // Starts over in the default state with default parameters.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value);
    // Stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    // Asks without the warning that setting an unknown parameter gives.
    bool HasParameter(std::string_view name, AnimatorParameterType type) const;
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

    // Empty without a controller.
    const std::string& currentStateName() const;
    const std::string& currentStateTag() const;
    bool CurrentStateHasTag(std::string_view tag) const { return currentStateTag() == tag; }
    // Time in the current state divided by its clip's length; passes 1 at the end of the first play.
    float currentNormalizedTime() const;

    void Awake() override;
    void LateUpdate() override;
    // Advances by a span of animation time (the frame's time times the speeds) and applies the result.
    void Advance(float seconds);

private:
    int Parameter(std::string_view name, AnimatorParameterType type) const;
    bool ConditionsHold(const AnimatorTransition& transition) const;
    bool TryTransition();
    void Enter(int state);
    const AnimationClip* CurrentClip();
    void Apply();
    void ApplyTrack(const PropertyTrack& track, float time);
    GameObject* Resolve(const std::string& path) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;
    int state_ = -1;
    float stateTime_ = 0.0f;
    int blendDirection_ = 2;
    float speed_ = 1.0f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
};

} // namespace engine
