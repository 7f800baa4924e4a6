#pragma once

#include "engine/scene/Component.h"

namespace quorvale {

// The marker that the menu leaves on an object that survives the change to the level.
class LevelArguments : public engine::Component {};

} // namespace quorvale
