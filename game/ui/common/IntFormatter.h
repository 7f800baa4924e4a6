#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace quorvale {

// Writes its number, formatted for the player's language, on the label of its object when the
// object is created. The value comes with the component for the same reason as TextLocalizer's key.
class IntFormatter : public engine::Component {
public:
    explicit IntFormatter(int32_t value) : value(value) {}

    void Awake() override;

    int32_t value;
};

} // namespace quorvale
