/*
 * Tests chests, chest spawners, breakable stones and the marker creatures in a level that uses the
 * real classes. The spawner test lets the waves run and steps until their number changes; the
 * others switch the waves off or set the number by hand, then add a creature and look at its
 * state. Tests that look at stone or marker sprites call AddAssets before the level starts, since
 * the textures are in that holder.
 */
#include "game/creatures/monsters/MonsterFixture.h"

#include "engine/render/Texture.h"
#include "game/creatures/monsters/ChestCreature.h"
#include "game/creatures/monsters/ChestSpawnerCreature.h"
#include "game/creatures/monsters/DestroyableStoneCreature.h"
#include "game/survival/MonsterSpawnerCreature.h"

#include <set>

namespace quorvale::testing {
namespace {

class ChestsAndStonesTest : public MonsterFixture {
protected:
    LevelAssets& AddAssets() {
        auto& holder = app.scene().CreateGameObject("LevelAssets").AddComponent<LevelAssets>();
        // The 64 by 16 pixels hold four crack frames of 16 side by side.
        holder.destroyableStoneTexture = engine::Texture::Solid(64, 16, engine::Texture::Pack(128, 128, 128));
        for (auto* marker :
             {&holder.monsterSpawnerTexture, &holder.spawnTexture, &holder.chestSpawnerTexture}) {
            *marker = engine::Texture::Solid(16, 16, engine::Texture::Pack(255, 0, 255));
        }
        return holder;
    }

    std::vector<CreatureController*> Chests() {
        std::vector<CreatureController*> chests;
        for (const auto& listed : creatures().creatures) {
            if (CreatureController* creature = listed.get(); creature->serializable.id == CreatureId::CHEST) {
                chests.push_back(creature);
            }
        }
        return chests;
    }
};

TEST_F(ChestsAndStonesTest, AChestSpawnerPlacesOneChestAtATimeFromTheSecondWaveOn) {
    Start();
    auto& spawner = Add<ChestSpawnerCreature>(CreatureId::CHEST_SPAWNER, {12.3f, 11.8f});
    ASSERT_TRUE(StepUntil([&] { return waves().currentWave == 1; }, 1.5f));
    EXPECT_TRUE(Chests().empty()) << "nothing in the initial wave";

    ASSERT_TRUE(StepUntil([&] { return waves().currentWave == 2; }, 3.0f));
    ASSERT_EQ(Chests().size(), 1u);
    CreatureController* first = Chests().front();
    EXPECT_EQ(spawner.addedChest.get(), first);
    // The spawner stands at (12.3, 11.8), and its chest goes to the nearest whole position, (12,
    // 12).
    EXPECT_EQ(first->serializable.x, 12.0f);
    EXPECT_EQ(first->serializable.y, 12.0f);
    // The grid is read only after one more frame, which gives the new chest time to block its
    // node.
    app.Step();
    EXPECT_FALSE(level().GetPathfindingGrid()->GetNode(12, 12).walkable) << "monsters path around chests";

    ASSERT_TRUE(StepUntil([&] { return waves().currentWave == 3; }, 3.0f));
    EXPECT_EQ(Chests(), std::vector<CreatureController*>{first}) << "the last chest still stands";

    // Removing the chest frees the spawner to place another in the next wave. From here on first
    // must not be dereferenced.
    level().DeleteCreature(*first);
    ASSERT_TRUE(StepUntil([&] { return waves().currentWave == 4; }, 3.0f));
    EXPECT_EQ(Chests().size(), 1u);
}

TEST_F(ChestsAndStonesTest, AChestBreaksAtOnceAndLeavesOneToThreeOfItsFourItems) {
    StartWithoutWaves();
    auto& chest = Add<ChestCreature>(CreatureId::CHEST, {10.0f, 10.0f});
    EXPECT_TRUE(chest.props.pathfindingCollidable);
    EXPECT_FLOAT_EQ(chest.state.health, 0.1f);
    const std::set<CreatureId> kinds(chest.possibleLootItems.begin(), chest.possibleLootItems.end());
    std::set<size_t> counts;
    std::set<CreatureId> dropped;
    // The loot is drawn anew on each call. With roughly even odds, 300 draws make it very unlikely
    // that a count or a kind fails to turn up by chance.
    for (int i = 0; i < 300; ++i) {
        const std::vector<CreatureId> loot = *chest.GetLootItems();
        counts.insert(loot.size());
        for (CreatureId item : loot) {
            EXPECT_TRUE(kinds.contains(item));
            dropped.insert(item);
        }
    }
    EXPECT_EQ(counts, (std::set<size_t>{1, 2, 3}));
    EXPECT_EQ(dropped, kinds);
}

TEST_F(ChestsAndStonesTest, AStoneGrowsWithTheWaveAndCracksByQuarters) {
    AddAssets();
    Start();
    // Set before the stone is added, because its maximum health follows from the wave at that
    // moment: 10 at wave 4.
    waves().currentWave = 4;
    auto& stone = Add<DestroyableStoneCreature>(CreatureId::DESTROYABLE_STONE, {10.0f, 10.0f});
    EXPECT_FLOAT_EQ(stone.props.maxHealth, 10.0f);
    // A quarter of 10 is 2.5, and a boundary belongs to the fuller side. So 7.5 still shows frame
    // 0, 7.4 shows frame 1 at x = 16, and 2.4 shows frame 3 at x = 48.
    for (const auto& [health, frame] :
         {std::pair{10.0f, 0}, std::pair{7.5f, 0}, std::pair{7.4f, 1}, std::pair{5.0f, 1}, std::pair{3.0f, 2},
          std::pair{2.5f, 2}, std::pair{2.4f, 3}, std::pair{0.5f, 3}}) {
        stone.state.health = health;
        app.Step();
        EXPECT_EQ(stone.spriteView->sprite().rect.x, frame * 16) << health;
    }
}

TEST_F(ChestsAndStonesTest, MarkersShowOnlyWhereThePresetShowsThemAndNeverHaveABody) {
    AddAssets();
    preset_.showMetaCreatures = true;
    StartWithoutWaves();
    for (const CreatureId id : {CreatureId::MONSTER_SPAWNER, CreatureId::SPAWN, CreatureId::CHEST_SPAWNER}) {
        auto& shown = Add(id, {8.0f, 8.0f});
        EXPECT_TRUE(shown.spriteView) << ToString(id);
        EXPECT_FALSE(shown.rb2D) << ToString(id);
        EXPECT_FALSE(shown.defaultCollider) << ToString(id);
    }
    // The flag changes while the level is running, and the markers added next have to follow it. A
    // value remembered from the start of the level would still give them a sprite.
    preset_.showMetaCreatures = false;
    for (const CreatureId id : {CreatureId::MONSTER_SPAWNER, CreatureId::SPAWN, CreatureId::CHEST_SPAWNER}) {
        EXPECT_FALSE(Add(id, {9.0f, 9.0f}).spriteView) << ToString(id);
    }
    // The spawner must stay out of combat whether or not it is shown, so this is checked with the
    // markers hidden.
    auto& spawner = Add(CreatureId::MONSTER_SPAWNER, {10.0f, 10.0f});
    EXPECT_TRUE(spawner.props.immortal);
    EXPECT_FALSE(spawner.props.attackable);
}

} // namespace
} // namespace quorvale::testing
