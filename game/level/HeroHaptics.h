#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace quorvale {

class LevelManager;

// What the player feels in the hand: a short buzz when the hero is hit, a longer one when a bomb
// or mine goes off near the hero, a light double tap when the supermode is ready. It watches the
// level, so that creatures need not know about the device.
class HeroHaptics : public engine::Component {
public:
    // How close a blast must be to be felt, in world units.
    static constexpr float kFeltBlastDistance = 4.0f;

    // One look at the level, frame by frame.
    struct Look {
        float heroHealth = 0.0f;
        bool supermodeReady = false;
        int blastsNear = 0;
    };

    static Look LookAt(const LevelManager& level);
    // The pattern a change from one look to the next is felt as (the strongest, when several come
    // at once), halved by the battery saver; empty when nothing is to be felt.
    static std::vector<int> PatternFor(const Look& before, const Look& now, bool batterySaver);

    void Update() override;

private:
    std::optional<Look> last_;
};

} // namespace quorvale
