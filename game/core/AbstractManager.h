#pragma once

#include "engine/scene/Component.h"

namespace quorvale {

// Base of the scene managers (splash, menu, shop, level).
class AbstractManager : public engine::Component {
public:
    // Hands the active preset's target frame rate to the engine. A manager that overrides it must
    // call this first, before its own set-up.
    void Awake() override;
};

} // namespace quorvale
