/*
 * Checks the health bar drawn over a creature and the trigger that reports what comes into attack
 * range. The bar tests spawn a creature whose assembly adds the bar, switch it on, step one frame
 * and read back its child objects. The range test binds a creature class of its own that records
 * the colliders relayed to it.
 */
#include "CreatureFixture.h"

#include "engine/render/SpriteRenderer.h"
#include "game/creatures/AttackRange.h"
#include "game/creatures/CreatureHealthBar.h"

#include <gtest/gtest.h>

namespace quorvale {
namespace {

using testing::CreatureFixture;
using testing::TestCreature;

class CreatureHealthBarTest : public CreatureFixture {
protected:
    TestCreature& SpawnWithBar(float maxHealth) {
        TestCreature::nextAssembly = [](TestCreature& creature) {
            Walker(creature);
            creature.AddCreatureHealthBar();
        };
        CreatureProperties props = Attackable();
        props.maxHealth = maxHealth;
        return Spawn(CreatureId::ZOMBIE_MONSTER, {5, 5}, props);
    }
};

TEST_F(CreatureHealthBarTest, ShowsTheShareOfHealthLeftAboveTheSprite) {
    LevelAssets& assets = StartWithAssets();
    TestCreature& creature = SpawnWithBar(0.85f);
    creature.state.health = 0.425f;
    // No hit lands in this test, so the bar is switched on by hand.
    creature.healthBar->SetActive(true);
    app.Step();

    engine::Transform& bar = creature.healthBar->transform();
    engine::Transform& background = *bar.Find("Background");
    engine::Transform& foreground = *bar.Find("Foreground");
    // The full bar is 20 pixels wide, so 0.425 of 0.85 health gives 10. At 16 pixels to the unit
    // the full width is 1.25, which puts the left edge 0.625 left of the centre.
    EXPECT_FLOAT_EQ(background.localScale().x, 20.0f);
    EXPECT_FLOAT_EQ(foreground.localScale().x, 10.0f);
    // A 24-pixel sprite: its top is 0.75 above the centre, the bar 0.1 above that.
    EXPECT_FLOAT_EQ(foreground.position().x, 5.0f - 0.625f);
    EXPECT_FLOAT_EQ(foreground.position().y, 5.0f + 0.75f + 0.1f);
    EXPECT_EQ(background.position(), foreground.position());

    auto* front = foreground.gameObject().GetComponent<engine::SpriteRenderer>();
    auto* back = background.gameObject().GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(front->sprite().texture, assets.healthProgressForegroundTexture);
    EXPECT_EQ(back->sprite().texture, assets.healthProgressBackgroundTexture);
    EXPECT_EQ(front->sortingOrder(), 1);
    EXPECT_EQ(back->sortingOrder(), 0);
    EXPECT_EQ(front->sortingLayer(), creature.spriteView->sortingLayer());
    // With the pivot in the corner, the foreground shrinks towards its left edge, which stays in
    // line with the background.
    EXPECT_EQ(front->sprite().pivot, engine::Vec2(0, 0));
}

TEST_F(CreatureHealthBarTest, FollowsTheHeightOfTheCurrentSprite) {
    StartWithAssets();
    TestCreature& creature = SpawnWithBar(1.0f);
    creature.healthBar->SetActive(true);
    // Half of 32 pixels is 1.0 unit, against 0.75 for the sprite it replaces, so a height
    // remembered from the spawn would fail here.
    creature.spriteView->SetSprite(engine::Sprite::Whole(engine::Texture::Solid(16, 32, 0xFFFFFFFFu)));
    app.Step();
    EXPECT_FLOAT_EQ(creature.healthBar->transform().Find("Background")->position().y, 5.0f + 1.0f + 0.1f);
}

TEST_F(CreatureHealthBarTest, TheAttackRangeRelaysWhatEntersItsTrigger) {
    StartWithAssets();
    struct Recorder : TestCreature {
        std::vector<engine::Collider2D*> entered;
        void OnAttackRangeCollision(engine::Collider2D& collider) override { entered.push_back(&collider); }
    };
    // Recorder derives from TestCreature, so the cast in Spawn accepts it. The binding ends with
    // this test.
    testing::ScopedCreatureClass recorders(CreatureId::CHEST, &CreatureSpecification::Attach<Recorder>);
    TestCreature::nextAssembly = [](TestCreature& creature) {
        creature.AddPhysicsBody({});
        creature.AddAttackRangeCollider("AttackRange");
        creature.AddBoxShape();
    };
    auto& zombie = dynamic_cast<Recorder&>(Spawn(CreatureId::CHEST, {5, 5}));
    // The target needs the ordinary parts, so the assembly is put back before its spawn.
    TestCreature::nextAssembly = Walker;
    TestCreature& target = Spawn(CreatureId::ZOMBIE_MONSTER, {6.4f, 5});
    EXPECT_EQ(zombie.attackRangeCollider->gameObject().GetComponent<AttackRange>()->creature.get(), &zombie);

    app.Step(3);
    EXPECT_TRUE(zombie.entered.empty());
    zombie.attackRangeCollider->SetSize({1.0f, 1.0f});
    // The range now covers x from 5.3 to 6.3 and meets the target, whose box starts at 5.9. It
    // also overlaps the creature's own box, which ends at 5.5, yet only the target may be
    // recorded.
    zombie.attackRangeCollider->SetOffset({0.8f, 0.0f});
    zombie.attackRangeCollider->SetEnabled(true);
    app.Step(3);
    ASSERT_EQ(zombie.entered.size(), 1u);
    EXPECT_EQ(zombie.entered[0], target.defaultCollider.get());
}

} // namespace
} // namespace quorvale
