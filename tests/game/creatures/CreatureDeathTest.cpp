/*
 * Follows a creature from deadly health to its removal: the flicker, the smoke and the loot it
 * scatters, and also the blast of a bomb. The tests set the health or start the explosion, then
 * advance in slices that end shortly before and after an expected change, so the lengths and the
 * order of the steps matter. Weak handles watch objects that are destroyed on the way, and the
 * level's creature list shows who is still in play.
 */
#include "CreatureFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/creatures/player/HeartItem.h"
#include "game/creatures/player/MineItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace quorvale {
namespace {

using testing::CreatureFixture;
using testing::TestCreature;

class CreatureDeathTest : public CreatureFixture {
protected:
    bool InLevel(const CreatureController* creature) {
        const auto& list = level().creaturesManager->creatures;
        return std::find(list.begin(), list.end(), creature) != list.end();
    }

    // Picks the real items out by type, which leaves out the test creatures in the same list. The
    // pointers are borrowed and end with the items.
    std::vector<ItemCreature*> Loot() {
        std::vector<ItemCreature*> found;
        for (const auto& listed : level().creaturesManager->creatures) {
            if (auto* item = dynamic_cast<ItemCreature*>(listed.get())) {
                found.push_back(item);
            }
        }
        return found;
    }

    // Puts the real item classes behind these two ids while the fixture lives. This hearts_ hides
    // the base member of the same name, whose own binding for COIN_ITEM_2 stays in force.
    testing::ScopedCreatureClass hearts_{CreatureId::HEART_ITEM, &CreatureSpecification::Attach<HeartItem>};
    testing::ScopedCreatureClass mines_{CreatureId::MINE_ITEM, &CreatureSpecification::Attach<MineItem>};
};

TEST_F(CreatureDeathTest, TheSmokeDeathFlickersThenTurnsToSmokeAndLeaves) {
    LevelAssets& assets = StartWithAssets();
    TestCreature::nextAssembly = [](TestCreature& creature) {
        Walker(creature);
        creature.AddCreatureHealthBar();
    };
    TestCreature& creature = Spawn(CreatureId::ZOMBIE_MONSTER, {5, 5});
    engine::Weak<engine::GameObject> object = creature.gameObject();
    engine::Weak<engine::GameObject> bar = creature.healthBar;
    creature.state.health = 0.0f;
    app.Step();
    ASSERT_TRUE(creature.state.dead);

    // Counted from the death, the sprite is off at 0.15 s, on again at 0.25 s and replaced by the
    // smoke at 0.35 s.
    StepSeconds(0.15f);
    EXPECT_FALSE(creature.spriteView->enabled());
    StepSeconds(0.1f);
    EXPECT_TRUE(creature.spriteView->enabled());
    StepSeconds(0.1f);
    EXPECT_EQ(creature.animator->controller(), assets.smokeAnimator);
    EXPECT_EQ(creature.spriteView->sortingLayer(), static_cast<int>(SortingLayerId::GROUND));
    EXPECT_FLOAT_EQ(creature.transform().localScale().x, 1.1f);
    EXPECT_FALSE(creature.defaultCollider->enabled());
    EXPECT_EQ(creature.rb2D->bodyType(), engine::RigidbodyType2D::Static);
    EXPECT_FALSE(bar);
    EXPECT_TRUE(InLevel(&creature));

    // The object is still there 0.75 s after the death and gone at 0.85 s, so from here on only
    // the weak handle is asked.
    StepSeconds(0.4f);
    EXPECT_TRUE(object);
    StepSeconds(0.1f);
    EXPECT_FALSE(object);
}

TEST_F(CreatureDeathTest, LootIsScatteredAfterTheSmokeThenFlickersAndGoes) {
    LevelAssets& assets = StartWithAssets();
    TestCreature::nextLoot = std::vector<CreatureId>{CreatureId::HEART_ITEM, CreatureId::MINE_ITEM};
    TestCreature& monster = Spawn(CreatureId::ZOMBIE_MONSTER, {5.4f, 6.6f});
    // The monster copied its loot when it was made, so clearing the hook does not take it away.
    TestCreature::nextLoot.reset();
    monster.state.health = 0.0f;
    app.Step();
    ASSERT_TRUE(monster.state.dead);

    StepSeconds(0.75f);
    EXPECT_TRUE(Loot().empty());
    StepSeconds(0.1f);
    const std::vector<ItemCreature*> items = Loot();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_TRUE(assets.lootAudioSource->isPlaying());
    for (ItemCreature* item : items) {
        // Loot lands within half a unit of (5, 7), which is the monster's (5.4, 6.6) rounded to
        // whole numbers.
        EXPECT_LE(std::abs(item->serializable.x - 5.0f), 0.5f);
        EXPECT_LE(std::abs(item->serializable.y - 7.0f), 0.5f);
    }
    EXPECT_EQ(items[0]->serializable.id, CreatureId::HEART_ITEM);
    EXPECT_NE(items[0]->serializable.x, items[1]->serializable.x);

    // Counted from the moment the loot was seen, it has no animator at 11.9 s, flickers at 12.1 s,
    // is still there at 14.8 s and is gone at 15 s.
    StepSeconds(11.9f);
    EXPECT_FALSE(items[0]->animator);
    StepSeconds(0.2f);
    ASSERT_TRUE(items[0]->animator);
    ASSERT_TRUE(items[1]->animator);
    EXPECT_EQ(items[0]->animator->controller(), assets.flickeringAnimator);
    EXPECT_EQ(items[1]->animator->controller(), assets.flickeringAnimator);

    StepSeconds(2.7f);
    EXPECT_EQ(Loot().size(), 2u);
    StepSeconds(0.2f);
    EXPECT_TRUE(Loot().empty());
}

TEST_F(CreatureDeathTest, NoLootPlaysNoLootSound) {
    LevelAssets& assets = StartWithAssets();
    TestCreature::nextLoot = std::vector<CreatureId>{};
    TestCreature& monster = Spawn(CreatureId::ZOMBIE_MONSTER, {5, 5});
    monster.state.health = 0.0f;
    StepSeconds(1.0f);
    EXPECT_TRUE(Loot().empty());
    EXPECT_FALSE(assets.lootAudioSource->isPlaying());
}

TEST_F(CreatureDeathTest, ABlastGrowsOverItsRadiusHurtsEnemiesAndGoes) {
    LevelAssets& assets = StartWithAssets();
    TestCreature& bomb = Spawn(CreatureId::BOMB, {10, 10}, Attacking(CreatureId::ZOMBIE_MONSTER, 0.5f));
    // With unit boxes, the near one's edge is 0.7 from the bomb and the far one's is 2.0, on
    // either side of the 1.6 radius. The friendly one is within reach but is not a target.
    TestCreature& near = Spawn(CreatureId::ZOMBIE_MONSTER, {11.2f, 10});
    TestCreature& far = Spawn(CreatureId::ZOMBIE_MONSTER, {12.5f, 10});
    TestCreature& friendly = Spawn(CreatureId::COIN_ITEM_1, {10, 11.2f});
    engine::Weak<engine::GameObject> object = bomb.gameObject();

    bomb.Explode({.flickerBefore = true, .playSound = true, .radius = 1.6f, .deleteAfter = true});
    StepSeconds(0.7f);
    EXPECT_FALSE(bomb.state.exploding);
    StepSeconds(0.1f);
    EXPECT_TRUE(bomb.state.exploding);
    EXPECT_TRUE(assets.explosionAudioSource->isPlaying());
    ASSERT_TRUE(bomb.defaultCollider->isTrigger());
    EXPECT_EQ(bomb.animator->controller(), assets.explosionAnimator);
    EXPECT_FLOAT_EQ(bomb.transform().localScale().x, 1.6f);

    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(near.state.health, 0.5f);
    EXPECT_EQ(far.state.health, 1.0f);
    EXPECT_EQ(friendly.state.health, 1.0f);
    // The bomb was built with a box, so this cast, which throws for another shape, also shows that
    // the blast put a circle in its place. The radius is local and times the scale of 1.6 gives
    // the reach in the level.
    const float radius = dynamic_cast<engine::CircleCollider2D&>(*bomb.defaultCollider).radius();
    EXPECT_GT(radius * 1.6f, 1.2f);
    EXPECT_LT(radius * 1.6f, 2.0f);
    StepSeconds(0.3f);
    EXPECT_FALSE(object);
    EXPECT_FALSE(InLevel(&bomb));
}

} // namespace
} // namespace quorvale
