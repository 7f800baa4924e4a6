#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace quorvale {

// The average frame rate since the start, in builds whose preset asks for it; hidden otherwise.
class FpsCount : public engine::Component {
public:
    static constexpr float UPDATE_SECONDS = 0.1f;

    engine::Weak<engine::Text> text;

    void Awake() override;

private:
    engine::Routine UpdateFps();
};

} // namespace quorvale
