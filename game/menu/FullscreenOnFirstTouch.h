#pragma once

#include "engine/scene/Component.h"

namespace quorvale {

// In the menu, the first touch (when the finger lifts, as a browser grants full screen only then)
// asks for the whole screen held sideways, unless the player turned that off in the settings.
class FullscreenOnFirstTouch : public engine::Component {
public:
    void Update() override;

private:
    bool touched_ = false;
};

} // namespace quorvale
