#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/core/SceneSingleton.h"

namespace quorvale {

// What steers the hero: the level's on-screen joystick implements it, so the hero reads the stick
// without building on the interface.
class MovementStick : public engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "DynamicJoystick";

    // A unit vector towards the finger, or (0, 0) while the stick rests.
    virtual engine::Vec2 NormalizedDirection() const = 0;

    // The scene's joystick, or null when the scene has none.
    static MovementStick* Get() { return FindSingleton<MovementStick>(OBJECT_NAME); }
};

} // namespace quorvale
