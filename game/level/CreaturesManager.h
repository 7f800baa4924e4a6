#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/level/SerializableCreature.h"

#include <vector>

namespace quorvale {

class CreatureController;
class LevelManager;

// The level's creature list, in the order of addition. A creature is in it from the end of its
// Initialize until it is deleted; one whose object is destroyed some other way reads as empty
// until the next Add drops it.
class CreaturesManager : public engine::Component {
public:
    // Its hero is never deleted by cell.
    engine::Weak<LevelManager> levelManager;
    std::vector<engine::Weak<CreatureController>> creatures;

    void Add(const std::vector<SerializableCreature>& records, bool allowDuplicates);
    // Null for a refused duplicate (silently) and for an id without a class (with a warning).
    CreatureController* Add(const SerializableCreature& creature, bool allowDuplicates);
    bool LevelContainsCreature(const SerializableCreature& creature) const;
    // By the position the creature was recorded at, compared exactly, not where it stands now.
    CreatureController* GetAtPositionOrNull(int x, int y) const;
    void Delete(CreatureController& creature);
    // Only the first creature recorded at the cell goes, and not when that is the hero.
    void Delete(int x, int y);
    // Everything but the hero leaves the scene; the hero stays in the scene, out of the list.
    void DeleteAll();
    std::vector<engine::Vec2> GetCollidablePositions() const;
};

} // namespace quorvale
