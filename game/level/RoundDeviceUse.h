#pragma once

#include "engine/scene/Component.h"

namespace quorvale {

// The device's part in a round: the screen stays lit while the round runs (not while it is paused
// or over, nor after the level is left), and once a round has ended the player has progress to
// lose, so the system is asked to keep the game's storage.
class RoundDeviceUse : public engine::Component {
public:
    void Update() override;
    void OnDestroy() override;

private:
    bool wakeLockWanted_ = false;
    bool storageRequested_ = false;
};

} // namespace quorvale
