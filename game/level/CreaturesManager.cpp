/*
 * Creates, lists, finds and deletes the creatures of a level. Add makes a creature through
 * CreatureSpecification below this object and lists it; the lookups then search that list by the
 * stored records. The list holds weak references, so every walk through it has to allow for
 * entries whose creature is gone.
 */
#include "game/level/CreaturesManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/Logger.h"
#include "game/creatures/CreatureController.h"
#include "game/creatures/player/PlayerCreature.h"
#include "game/level/CreatureSpecification.h"
#include "game/level/LevelManager.h"

#include <algorithm>
#include <string>

namespace quorvale {
namespace {

// An id outside the enumeration has no name to print, so the warning shows its number instead.
std::string IdText(CreatureId id) {
    const auto value = static_cast<int32_t>(id);
    return value >= 0 && value < kCreatureIdCount ? std::string(ToString(id)) : std::to_string(value);
}

} // namespace

// A refused or failed record does not stop the rest. With duplicates refused, the second of two
// equal records in one batch is dropped, because the first is already listed by then.
void CreaturesManager::Add(const std::vector<SerializableCreature>& records, bool allowDuplicates) {
    for (const SerializableCreature& record : records) {
        Add(record, allowDuplicates);
    }
}

CreatureController* CreaturesManager::Add(const SerializableCreature& creature, bool allowDuplicates) {
    if (!allowDuplicates && LevelContainsCreature(creature)) {
        return nullptr;
    }
    CreatureController* created = CreatureSpecification::CreateCreature(creature, transform());
    if (created == nullptr) {
        Logger::LogWarning("Failed to create creature with id: " + IdText(creature.id));
        return nullptr;
    }
    // Entries of creatures destroyed elsewhere are dropped here, which keeps the list from filling
    // up with empty ones.
    std::erase_if(creatures, [](const engine::Weak<CreatureController>& listed) { return !listed; });
    creatures.emplace_back(created);
    Logger::Log("Creature added!");
    return created;
}

bool CreaturesManager::LevelContainsCreature(const SerializableCreature& creature) const {
    return std::any_of(creatures.begin(), creatures.end(),
                       [&](const engine::Weak<CreatureController>& placed) {
                           // The emptiness test must come first, as a destroyed creature has no
                           // record to compare.
                           return placed && placed->serializable == creature;
                       });
}

CreatureController* CreaturesManager::GetAtPositionOrNull(int x, int y) const {
    auto found =
        std::find_if(creatures.begin(), creatures.end(), [&](const engine::Weak<CreatureController>& placed) {
            // A creature recorded at x 2.5 matches neither cell 2 nor cell 3.
            return placed && placed->serializable.x == static_cast<float>(x) &&
                   placed->serializable.y == static_cast<float>(y);
        });
    return found == creatures.end() ? nullptr : found->get();
}

// Takes whichever creature it is given, without the hero check of the deletion by cell.
void CreaturesManager::Delete(CreatureController& creature) {
    std::erase(creatures, &creature);
    scene().Destroy(creature.gameObject());
}

void CreaturesManager::Delete(int x, int y) {
    CreatureController* creature = GetAtPositionOrNull(x, y);
    if (creature == nullptr) {
        return;
    }
    const LevelManager* level = levelManager.get();
    // Without a level manager or a player there is no hero to spare, and the deletion goes ahead.
    const CreatureController* hero = level != nullptr ? level->player.get() : nullptr;
    // Compares records, not objects, so a creature whose record equals the hero's is spared too.
    if (hero != nullptr && creature->serializable == hero->serializable) {
        return;
    }
    std::erase(creatures, creature);
    scene().Destroy(creature->gameObject());
    Logger::Log("Creature deleted!");
}

void CreaturesManager::DeleteAll() {
    for (const auto& listed : creatures) {
        if (CreatureController* creature = listed.get();
            creature != nullptr && creature->serializable.id != CreatureId::PLAYER) {
            scene().Destroy(creature->gameObject());
        }
    }
    // Clears the hero's entry as well, so later lookups and duplicate checks no longer see the
    // hero.
    creatures.clear();
}

std::vector<engine::Vec2> CreaturesManager::GetCollidablePositions() const {
    std::vector<engine::Vec2> positions;
    for (const auto& listed : creatures) {
        if (const CreatureController* creature = listed.get();
            creature != nullptr && creature->props.pathfindingCollidable) {
            // Uses where the creature stands now, rounded to whole cells, unlike the lookups by
            // recorded position.
            positions.push_back(creature->GetIntRoundedPosition());
        }
    }
    return positions;
}

} // namespace quorvale
