#include "game/creatures/CreatureController.h"

#include "engine/scene/Transform.h"

#include <cmath>

namespace quorvale {

void CreatureController::Initialize(const SerializableCreature& creature) {
    serializable = creature;
    InitializeCreatureData();
    OnInitialized();
}

void CreatureController::InitializeCreatureData() {
    props = GetCreatureProperties();
    state = CreatureState::FromCreatureProperties(props);
}

engine::Vec2 CreatureController::GetIntRoundedPosition() const {
    const engine::Vec3 position = transform().position();
    // The default rounding mode rounds halves to even, unlike std::round.
    return {std::nearbyint(position.x), std::nearbyint(position.y)};
}

} // namespace quorvale
