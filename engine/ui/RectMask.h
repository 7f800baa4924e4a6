#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Clips the drawing of the object's children to its rectangle; pointers outside it miss them too.
class RectMask : public Component {};

} // namespace engine
