#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <string>

namespace quorvale {

// The texts that rise over the level, as the level asks for them. The level interface provides the
// component on the object named OBJECT_NAME, so the level shows its texts without building on it.
class LevelOverlayTexts : public engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "OverlayTextsManager";

    // One rising text; several may rise at once.
    virtual void DisplayText(const std::string& text) = 0;
    // The critical-hit label over a world position.
    virtual void DisplayCriticalHitText(engine::Vec3 position) = 0;
};

} // namespace quorvale
