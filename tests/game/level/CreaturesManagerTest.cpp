/*
 * Drives the creature list of a running level through adding, finding, deleting and collecting
 * path-blocking cells. The fixture starts the level before each test, and the hero is then already
 * the first entry, so list sizes and log counts include it. Most outcomes are read from the list
 * itself, the captured log and the children of the list's transform. A destroyed object goes only
 * when the app steps, so tests that check for its disappearance step first.
 */
#include "LevelFixture.h"

#include <gtest/gtest.h>

namespace quorvale {
namespace {

class CreatureList : public testing::LevelFixture {
protected:
    void SetUp() override { Start(); }
};

TEST_F(CreatureList, RefusesAnEqualRecordOnlyWhenDuplicatesAreNotAllowed) {
    const SerializableCreature chest = Record(CreatureId::CHEST, 4, 4);
    EXPECT_NE(creatures().Add(chest, false), nullptr);
    EXPECT_EQ(creatures().Add(chest, false), nullptr);
    // The size is taken after the refused call, so the check below shows that allowing duplicates
    // adds exactly one entry to a list that already holds an equal record.
    const size_t refused = creatures().creatures.size();
    EXPECT_NE(creatures().Add(chest, true), nullptr);
    EXPECT_EQ(creatures().creatures.size(), refused + 1);
    EXPECT_EQ(Count("Creature added!"), 3); // the hero's, then two chests
}

TEST_F(CreatureList, CreatesTheIdsClassNamedAfterTheIdAtTheRecordedPosition) {
    CreatureController* chest = creatures().Add(Record(CreatureId::CHEST, 4.5f, 2.25f), false);
    ASSERT_NE(chest, nullptr);
    EXPECT_NE(dynamic_cast<testing::StandInChest*>(chest), nullptr);
    EXPECT_EQ(chest->gameObject().name(), "CHEST");
    EXPECT_EQ(chest->transform().parent(), &creatures().transform());
    EXPECT_EQ(chest->transform().position(), engine::Vec3(4.5f, 2.25f, 0.0f));
    EXPECT_TRUE(chest->props.pathfindingCollidable);
}

TEST_F(CreatureList, AnIdWithoutAClassWarnsAndChangesNothing) {
    const size_t before = creatures().creatures.size();
    const size_t children = creatures().transform().childCount();
    // 26 is one past the last id and -3 lies below the first, while SKELETON_MONSTER is a real id
    // that has no class registered here. All three must fail alike, and the warning gives a name
    // where the id has one and the bare number otherwise.
    for (int id : {26, -3, static_cast<int>(CreatureId::SKELETON_MONSTER)}) {
        EXPECT_EQ(creatures().Add(Record(static_cast<CreatureId>(id), 2, 2), false), nullptr);
    }
    EXPECT_EQ(Count("Failed to create creature with id: 26"), 1);
    EXPECT_EQ(Count("Failed to create creature with id: -3"), 1);
    EXPECT_EQ(Count("Failed to create creature with id: SKELETON_MONSTER"), 1);
    EXPECT_EQ(creatures().creatures.size(), before);
    // An unchanged child count shows that a failed addition leaves no half-built object under the
    // list.
    EXPECT_EQ(creatures().transform().childCount(), children);
}

TEST_F(CreatureList, EveryIdHasARowAndOnlyTheEnumerationsIds) {
    for (int id = 0; id < kCreatureIdCount; ++id) {
        const auto creatureId = static_cast<CreatureId>(id);
        // Setting a class hands back the one it replaces. The class table is static, so the loop
        // restores each row before moving on; otherwise later tests would create markers instead
        // of their own creatures.
        const auto previous = CreatureSpecification::SetCreatureClass(
            creatureId, &CreatureSpecification::Attach<testing::StandInMarker>);
        EXPECT_NE(CreatureSpecification::GetCreatureClass(creatureId), nullptr) << id;
        CreatureSpecification::SetCreatureClass(creatureId, previous);
    }
    // The first number past the enumeration has no row: setting it returns null and stores
    // nothing, which the lookup below confirms.
    EXPECT_EQ(CreatureSpecification::SetCreatureClass(static_cast<CreatureId>(kCreatureIdCount),
                                                      &CreatureSpecification::Attach<testing::StandInMarker>),
              nullptr);
    EXPECT_EQ(CreatureSpecification::GetCreatureClass(static_cast<CreatureId>(kCreatureIdCount)), nullptr);
}

TEST_F(CreatureList, DeletingByCellSparesTheHeroWhenItComesFirst) {
    // The hero stands on (1, 1) too and comes earlier in the list. Deletion stops at that first
    // match and spares it, so the chest behind it also survives and two entries remain.
    CreatureController* chestOnStart = creatures().Add(Record(CreatureId::CHEST, 1, 1), false);
    ASSERT_NE(chestOnStart, nullptr);
    creatures().Delete(1, 1);
    EXPECT_EQ(creatures().creatures.size(), 2u);
    EXPECT_EQ(Count("Creature deleted!"), 0);

    CreatureController* chest = creatures().Add(Record(CreatureId::CHEST, 4, 3), false);
    // The lookup compares exact positions, without rounding: the chest at 4.5 is found neither at
    // 4 nor at 5, and deleting (4, 3) leaves it alone.
    creatures().Add(Record(CreatureId::CHEST, 4.5f, 3), false);
    EXPECT_EQ(creatures().GetAtPositionOrNull(4, 3), chest);
    EXPECT_EQ(creatures().GetAtPositionOrNull(5, 3), nullptr);
    // A weak reference can be asked after the step whether the object is gone, where the raw chest
    // pointer would dangle.
    engine::Weak<engine::GameObject> object = chest->gameObject();
    creatures().Delete(4, 3);
    EXPECT_EQ(creatures().GetAtPositionOrNull(4, 3), nullptr);
    EXPECT_EQ(Count("Creature deleted!"), 1);
    app.Step();
    EXPECT_FALSE(object);
}

TEST_F(CreatureList, DeleteAllEmptiesTheListButLeavesTheHeroInTheScene) {
    creatures().Add(Record(CreatureId::CHEST, 4, 4), false);
    creatures().Add(Record(CreatureId::SPAWN, 5, 4), false);
    // Index 0 is the hero, so index 1 is the chest.
    engine::Weak<engine::GameObject> chest = creatures().creatures[1]->gameObject();
    creatures().DeleteAll();
    app.Step();
    EXPECT_TRUE(creatures().creatures.empty());
    EXPECT_FALSE(chest);
    ASSERT_TRUE(level().player);
    // The one child left is the hero's object: it has lost its list entry but not its place in the
    // scene.
    EXPECT_EQ(creatures().transform().childCount(), 1);
}

TEST_F(CreatureList, BlockedCellsAreTheRoundedPositionsOfPathBlockingCreatures) {
    struct Case {
        float x, y;
        engine::Vec2 cell;
    };
    // Halves go to the even neighbour: 2.5 gives 2, -1.5 gives -2, 3.5 gives 4 and 7.5 gives 8.
    // The spawn added afterwards and the hero do not block paths, so neither cell is expected.
    for (const Case& c : {Case{4.6f, 3.2f, {5, 3}}, Case{2.5f, -1.5f, {2, -2}}, Case{3.5f, 7.5f, {4, 8}}}) {
        creatures().Add(Record(CreatureId::CHEST, c.x, c.y), false);
    }
    creatures().Add(Record(CreatureId::SPAWN, 9, 9), false);
    EXPECT_EQ(creatures().GetCollidablePositions(), (std::vector<engine::Vec2>{{5, 3}, {2, -2}, {4, 8}}));
}

// A creature's object can go without the list: a parent destroyed, or a kind removing itself.
TEST_F(CreatureList, ACreatureDestroyedBehindTheListsBackIsNoLongerFoundOrCounted) {
    const SerializableCreature record = Record(CreatureId::CHEST, 4, 4);
    CreatureController* chest = creatures().Add(record, false);
    ASSERT_NE(chest, nullptr);
    level().scene().Destroy(chest->gameObject());
    app.Step();

    EXPECT_EQ(creatures().GetAtPositionOrNull(4, 4), nullptr);
    EXPECT_FALSE(creatures().LevelContainsCreature(record));
    EXPECT_TRUE(creatures().GetCollidablePositions().empty());
    level().UpdatePathfindingGrid();
    EXPECT_TRUE(level().GenerateLevelData().creatures.empty());
    // Duplicates are refused here, yet the equal record is accepted, because an entry whose object
    // is gone no longer counts as a match.
    ASSERT_NE(creatures().Add(record, false), nullptr);
    // The hero and the new chest: the dead entry went with the addition.
    EXPECT_EQ(creatures().creatures.size(), 2u);
    creatures().Delete(4, 4);
    creatures().DeleteAll();
}

} // namespace
} // namespace quorvale
