/*
 * Checks how the hero places bombs, mines and stones, and when placing is refused. Each test puts
 * the hero at a chosen spot with a chosen facing, gives one item and uses it, then compares the
 * creature list with the inventory: a success adds one creature and takes one item, a refusal
 * changes neither. Bombs keep a fractional position, while stones and mines are rounded to a cell.
 * Facing is set by hand, so no walking is needed and the hero's position stays exact.
 */
#include "HeroFixture.h"

#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

namespace quorvale {
namespace {

using engine::Vec2;
using testing::HeroFixture;

class PlayerItemsTest : public HeroFixture {
protected:
    // Returns the first creature with the id, or null if none is listed. It does not prove that
    // there is just one; the tests use CountOf for that.
    CreatureController* Only(CreatureId id) {
        for (const auto& listed : creatures().creatures) {
            CreatureController* creature = listed.get();
            if (creature->serializable.id == id) {
                return creature;
            }
        }
        return nullptr;
    }
};

TEST_F(PlayerItemsTest, ABombIsThrownAQuarterTileAheadInTheLastFacingWhileStandingStill) {
    PlayerCreature& player = StartHero();
    player.inventory.Add(CreatureId::BOMB_ITEM);
    player.lastMovingDirection = Direction::LEFT;
    // Goes through the key, unlike the other tests here, so the binding is covered as well.
    Press(engine::Key::B);
    CreatureController* bomb = Only(CreatureId::BOMB);
    ASSERT_NE(bomb, nullptr);
    // Only x changes, by 0.25 against the facing's axis, and the result is not rounded to a cell.
    EXPECT_NEAR(bomb->serializable.x, kOrigin.x - 0.25f, 1e-5f);
    EXPECT_NEAR(bomb->serializable.y, kOrigin.y, 1e-5f);
    EXPECT_EQ(player.inventory.Count(CreatureId::BOMB_ITEM), 0);
    EXPECT_TRUE(assets().placeAudioSource->isPlaying());
}

TEST_F(PlayerItemsTest, UsingAnItemTheHeroDoesNotHoldWarnsAndPlacesNothing) {
    PlayerCreature& player = StartHero();
    player.UseItem(CreatureId::MINE_ITEM);
    // The refusal is visible in the log, where the message must appear exactly once.
    EXPECT_EQ(Count("Can't use item: MINE_ITEM"), 1);
    EXPECT_EQ(Only(CreatureId::MINE), nullptr);
    // Holding an item is not enough: a heart cannot be placed, so its count stays at 1.
    player.inventory.Add(CreatureId::HEART_ITEM);
    player.UseItem(CreatureId::HEART_ITEM);
    EXPECT_EQ(player.inventory.Count(CreatureId::HEART_ITEM), 1);
}

struct PlantCase {
    const char* name;
    CreatureId item;
    CreatureId placed;
    Vec2 from;
    Direction facing;
    Vec2 expected;
};

class Planting : public HeroFixture, public ::testing::WithParamInterface<PlantCase> {};

// Halves go to the even neighbour.
TEST_P(Planting, RoundsToTheNearestCellWithHalvesToEven) {
    PlayerCreature& player = StartHero(GetParam().from);
    player.lastMovingDirection = GetParam().facing;
    player.inventory.Add(GetParam().item);
    player.UseItem(GetParam().item);
    ASSERT_EQ(CountOf(GetParam().placed), 1);
    // A new creature is appended, so the last entry is the one just placed.
    const CreatureController* placed = creatures().creatures.back().get();
    EXPECT_EQ(placed->serializable.x, GetParam().expected.x);
    EXPECT_EQ(placed->serializable.y, GetParam().expected.y);
    EXPECT_EQ(player.inventory.Count(GetParam().item), 0);
}

// A stone goes one tile ahead of the hero and is rounded after that step: from x 2.5 facing left,
// 1.5 becomes 2, whereas rounding first would give 1. Facing right, 3.5 becomes 4. Facing up from
// y 3.5, 4.5 becomes 4. For mines, (3.5, 2.5) becomes (4, 2) and (6.5, 5.5) becomes (6, 6).
INSTANTIATE_TEST_SUITE_P(Items, Planting,
                         ::testing::Values(PlantCase{"StoneLeft",
                                                     CreatureId::DESTROYABLE_STONE_ITEM,
                                                     CreatureId::DESTROYABLE_STONE,
                                                     {2.5f, 3.0f},
                                                     Direction::LEFT,
                                                     {2, 3}},
                                           PlantCase{"StoneRight",
                                                     CreatureId::DESTROYABLE_STONE_ITEM,
                                                     CreatureId::DESTROYABLE_STONE,
                                                     {2.5f, 3.0f},
                                                     Direction::RIGHT,
                                                     {4, 3}},
                                           PlantCase{"StoneUpOnAHalf",
                                                     CreatureId::DESTROYABLE_STONE_ITEM,
                                                     CreatureId::DESTROYABLE_STONE,
                                                     {6.0f, 3.5f},
                                                     Direction::UP,
                                                     {6, 4}},
                                           PlantCase{"StoneRightOnAHalf",
                                                     CreatureId::DESTROYABLE_STONE_ITEM,
                                                     CreatureId::DESTROYABLE_STONE,
                                                     {4.5f, 3.0f},
                                                     Direction::RIGHT,
                                                     {6, 3}},
                                           PlantCase{"MineOnItsOwnCell",
                                                     CreatureId::MINE_ITEM,
                                                     CreatureId::MINE,
                                                     {3.5f, 2.5f},
                                                     Direction::DOWN,
                                                     {4, 2}},
                                           PlantCase{"MineOnTheEvenCell",
                                                     CreatureId::MINE_ITEM,
                                                     CreatureId::MINE,
                                                     {6.5f, 5.5f},
                                                     Direction::LEFT,
                                                     {6, 6}}),
                         [](const auto& info) { return info.param.name; });

// The item, the hero's place and facing decide the target cell; occupantAt is used only when an
// occupant is given.
struct RefusalCase {
    const char* name;
    CreatureId item;
    Vec2 from;
    Direction facing;
    // What stands at the cell first, if anything.
    std::optional<CreatureId> occupant;
    Vec2 occupantAt;
};

class Refusal : public HeroFixture, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusal, KeepsTheCountAndPlacesNothing) {
    PlayerCreature& player = StartHero(GetParam().from);
    if (GetParam().occupant) {
        Add(*GetParam().occupant, GetParam().occupantAt);
    }
    app.Step();
    // Counted after the occupant has been added, so the hero and the occupant are included and any
    // difference comes from UseItem.
    const size_t before = creatures().creatures.size();
    player.lastMovingDirection = GetParam().facing;
    player.inventory.Add(GetParam().item);
    player.UseItem(GetParam().item);
    EXPECT_EQ(player.inventory.Count(GetParam().item), 1);
    EXPECT_EQ(creatures().creatures.size(), before);
    EXPECT_FALSE(assets().placeAudioSource->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(
    Items, Refusal,
    ::testing::Values(
        RefusalCase{
            "StoneOutsideTheMap", CreatureId::DESTROYABLE_STONE_ITEM, {0.4f, 5.0f}, Direction::LEFT, {}, {}},
        RefusalCase{
            "StoneBeyondTheTopRow", CreatureId::DESTROYABLE_STONE_ITEM, {5.0f, 27.2f}, Direction::UP, {}, {}},
        RefusalCase{
            "MineOnAChest", CreatureId::MINE_ITEM, {5.2f, 5.1f}, Direction::DOWN, CreatureId::CHEST, {5, 5}},
        RefusalCase{"StoneOnAChest",
                    CreatureId::DESTROYABLE_STONE_ITEM,
                    {5.0f, 5.0f},
                    Direction::RIGHT,
                    CreatureId::CHEST,
                    {6, 5}},
        RefusalCase{
            "MineOnAMine", CreatureId::MINE_ITEM, {5.2f, 5.1f}, Direction::DOWN, CreatureId::MINE, {5, 5}}),
    [](const auto& info) { return info.param.name; });

TEST_F(PlayerItemsTest, AMineOnAStonesCellIsLaid) {
    // (5.2, 4.9) rounds to (5, 5), the stone's cell. A stone there does not block a mine, as a
    // chest or another mine does.
    PlayerCreature& player = StartHero({5.2f, 4.9f});
    Add(CreatureId::DESTROYABLE_STONE, {5, 5});
    app.Step();
    player.inventory.Add(CreatureId::MINE_ITEM);
    player.UseItem(CreatureId::MINE_ITEM);
    EXPECT_EQ(CountOf(CreatureId::MINE), 1);
    EXPECT_EQ(player.inventory.Count(CreatureId::MINE_ITEM), 0);
}

} // namespace
} // namespace quorvale
