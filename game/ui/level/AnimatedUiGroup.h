#pragma once

#include "engine/animation/AnimatedPropertyTarget.h"
#include "engine/scene/Component.h"

namespace quorvale {

// Lets animator clips fade the UI group on the same object through the property "group.alpha".
class AnimatedUiGroup : public engine::Component, public engine::AnimatedPropertyTarget {
public:
    static constexpr const char* ALPHA_PROPERTY = "group.alpha";

    bool SetAnimatedFloat(std::string_view property, float value) override;
    bool SetAnimatedVector(std::string_view, engine::Vec2) override { return false; }
};

} // namespace quorvale
