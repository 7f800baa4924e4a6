#pragma once

#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "game/core/MagicType.h"
#include "game/creatures/CreatureController.h"

#include <functional>

namespace quorvale {

// The Arena's marksman: it stands on the left and fires volleys of every projectile kind to the
// right, round after round, calling `refill` between rounds so the targets come back.
class ArenaLauncher : public CreatureController {
public:
    static constexpr float SECONDS_BETWEEN_VOLLEYS = 0.45f;
    static constexpr float PROJECTILE_DAMAGE = 1.0f;
    static constexpr float PROJECTILE_RECOIL = 4.0f;

    // Set before Initialize.
    engine::Sprite look;
    std::function<void()> refill;

    CreatureProperties GetCreatureProperties() override;
    void AddRequiredComponents() override;
    void OnInitialized() override;

    // One projectile from the launcher's right hand; null when the level refuses it.
    CreatureController* Launch(CreatureId id, float degrees, MagicType magicType = MagicType::PLAYER);

private:
    engine::Routine Fire();
};

} // namespace quorvale
