#pragma once

#include "engine/core/Math.h"

#include <string_view>

namespace engine {

// A component that animator tracks can drive by property name beyond the built-in ones (UI group
// alpha, anchored position). Implement it next to Component and answer false for names you do not
// know, so that several targets can share one object.
class AnimatedPropertyTarget {
public:
    virtual ~AnimatedPropertyTarget() = default;
    virtual bool SetAnimatedFloat(std::string_view property, float value) = 0;
    virtual bool SetAnimatedVector(std::string_view property, Vec2 value) = 0;
};

} // namespace engine
