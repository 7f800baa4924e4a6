#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/creatures/CreatureProperties.h"
#include "game/creatures/CreatureState.h"
#include "game/level/SerializableCreature.h"

namespace quorvale {

// The base of everything on the level that is not a tile. A creature is one scene object with one
// component of a class derived from this, made by CreatureSpecification from its record.
class CreatureController : public engine::Component {
public:
    // The record the creature was made from: its kind and its position at creation.
    SerializableCreature serializable;
    CreatureProperties props;
    CreatureState state;

    // Runs right after the component is attached, before the creature joins the creature list.
    virtual void Initialize(const SerializableCreature& creature);
    virtual void InitializeCreatureData();
    // A fresh record of the kind's fixed values.
    virtual CreatureProperties GetCreatureProperties() = 0;
    // The last step of Initialize.
    virtual void OnInitialized() {}

    // The cell the creature stands on: each coordinate rounded, halves to the even neighbour.
    engine::Vec2 GetIntRoundedPosition() const;
};

} // namespace quorvale
