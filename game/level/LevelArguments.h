#pragma once

#include "engine/scene/Component.h"

namespace quorvale {

// Marks the object the menu hands over to the level on the object named OBJECT_NAME.
class LevelArguments : public engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "LevelArguments";
};

} // namespace quorvale
