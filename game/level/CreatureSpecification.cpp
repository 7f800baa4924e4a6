/*
 * Keeps a table from creature id to attach function and builds creatures through it.
 * SetCreatureClass fills an entry, and CreateCreature looks one up, makes the object and hands it
 * to that function. An id must have its class registered before the first creature of its kind is
 * created.
 */
#include "game/level/CreatureSpecification.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/creatures/CreatureController.h"

#include <array>
#include <string>
#include <utility>

namespace quorvale {
namespace {

// Every id starts without a class; the libraries of the kinds fill in theirs (see
// RegisterCreatureClasses), so the level needs none of them to build.
std::array<CreatureSpecification::CreatureClass, kCreatureIdCount>& Classes() {
    // Built on the first call, so registration finds it ready however early it runs; the braces
    // make every entry null.
    static std::array<CreatureSpecification::CreatureClass, kCreatureIdCount> classes{};
    return classes;
}

// Must pass before an id is used as an index, since a cast can give an id any value.
bool InTable(CreatureId id) {
    const auto value = static_cast<int32_t>(id);
    return value >= 0 && value < kCreatureIdCount;
}

} // namespace

CreatureSpecification::CreatureClass CreatureSpecification::GetCreatureClass(CreatureId id) {
    return InTable(id) ? Classes()[static_cast<size_t>(id)] : nullptr;
}

CreatureSpecification::CreatureClass CreatureSpecification::SetCreatureClass(CreatureId id,
                                                                             CreatureClass creatureClass) {
    if (!InTable(id)) {
        return nullptr;
    }
    return std::exchange(Classes()[static_cast<size_t>(id)], creatureClass);
}

CreatureController* CreatureSpecification::CreateCreature(const SerializableCreature& creature,
                                                          engine::Transform& parent) {
    const CreatureClass creatureClass = GetCreatureClass(creature.id);
    if (creatureClass == nullptr) {
        return nullptr;
    }
    engine::GameObject& object =
        parent.gameObject().scene().CreateGameObject(std::string(ToString(creature.id)), &parent);
    // The object is placed before its class is attached, so the component starts out at the
    // recorded position.
    object.transform().SetPosition(engine::Vec3(creature.x, creature.y, 0.0f));
    CreatureController& created = creatureClass(object);
    created.Initialize(creature);
    return &created;
}

} // namespace quorvale
