/*
 * Spawns creatures in a headless scene and checks what assembly leaves behind: colliders, ignored
 * pairs, movement, sorting order and starting state. A test first calls StartWithAssets and then
 * Spawn, which returns a creature ready to inspect. TestCreature::nextAssembly is a shared hook
 * that chooses the body and shapes, so it has to be set before the Spawn it is meant for. The
 * movement tests set wantedVelocity and let StepSeconds carry it through the physics.
 */
#include "CreatureFixture.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quorvale {
namespace {

using testing::CreatureFixture;
using testing::TestCreature;

class CreatureAssemblyTest : public CreatureFixture {};

TEST_F(CreatureAssemblyTest, TheLastShapeAddedIsTheDefaultCollider) {
    StartWithAssets();
    TestCreature::nextAssembly = [](TestCreature& creature) {
        creature.AddPhysicsBody({});
        creature.AddAttackRangeCollider("ZombieAttackRange");
        creature.AddBoxShape();
    };
    TestCreature& rangeThenBody = Spawn(CreatureId::ZOMBIE_MONSTER, {5, 5});
    ASSERT_TRUE(rangeThenBody.attackRangeCollider);
    // The box came last, so it is the default: solid and on the creature's own object, while the
    // attack range sits on an object of its own name.
    EXPECT_FALSE(rangeThenBody.defaultCollider->isTrigger());
    EXPECT_EQ(&rangeThenBody.defaultCollider->gameObject(), &rangeThenBody.gameObject());
    // Adding the range merely prepares it. It starts disabled and with no size, so it can't detect
    // anything until both are set.
    EXPECT_FALSE(rangeThenBody.attackRangeCollider->enabled());
    EXPECT_EQ(rangeThenBody.attackRangeCollider->size(), engine::Vec2());
    EXPECT_EQ(rangeThenBody.attackRangeCollider->gameObject().name(), "ZombieAttackRange");

    TestCreature::nextAssembly = [](TestCreature& creature) {
        creature.AddPhysicsBody({});
        creature.AddBoxShape();
        creature.AddAttackRangeCollider("ZombieAttackRange");
    };
    TestCreature& bodyThenRange = Spawn(CreatureId::ZOMBIE_MONSTER, {8, 5});
    // With the order reversed the range takes over as default. An assembly that needs
    // defaultCollider to be the solid shape must add that shape last.
    EXPECT_EQ(bodyThenRange.defaultCollider.get(), bodyThenRange.attackRangeCollider.get());
}

TEST_F(CreatureAssemblyTest, CollidersToIgnoreApplyOnlyToTheNextShape) {
    StartWithAssets();
    TestCreature& other = Spawn(CreatureId::ZOMBIE_MONSTER, {5, 5});
    TestCreature& creature = Spawn(CreatureId::ZOMBIE_MONSTER, {8, 5});
    // Held by reference because AddCircleShape below makes the new circle the default collider.
    engine::Collider2D& first = *creature.defaultCollider;

    creature.AddColliderToIgnore(*other.defaultCollider);
    // Registering a collider doesn't touch shapes that already exist; it waits for the next one to
    // be added.
    EXPECT_FALSE(engine::Physics::IsIgnoringCollision(first, *other.defaultCollider));

    engine::Collider2D& second = creature.AddCircleShape({.radius = 0.4f});
    EXPECT_TRUE(engine::Physics::IsIgnoringCollision(second, *other.defaultCollider));
    // The older shape still collides with the other creature, so a collider must be registered
    // before the shape that should ignore it.
    EXPECT_FALSE(engine::Physics::IsIgnoringCollision(first, *other.defaultCollider));
}

TEST_F(CreatureAssemblyTest, BorderCrossersAndCoinsAreIgnoredByTheMainCollider) {
    StartWithAssets();
    TestCreature& coin = Spawn(CreatureId::COIN_ITEM_1, {5, 5});
    CreatureProperties crosser = Attackable();
    crosser.canBypassWorldBorders = true;
    TestCreature& creature = Spawn(CreatureId::ZOMBIE_MONSTER, {8, 5}, crosser);
    // The control case: the same kind of creature without the bypass flag, which the borders must
    // still stop.
    TestCreature& walker = Spawn(CreatureId::ZOMBIE_MONSTER, {10, 5});

    EXPECT_TRUE(engine::Physics::IsIgnoringCollision(*creature.defaultCollider, *coin.defaultCollider));
    for (const auto& border : level().worldBorderColliders) {
        EXPECT_TRUE(engine::Physics::IsIgnoringCollision(*creature.defaultCollider, *border));
        EXPECT_FALSE(engine::Physics::IsIgnoringCollision(*walker.defaultCollider, *border));
    }
}

TEST_F(CreatureAssemblyTest, WalkersMoveInThePhysicsStepAndFrozenOnesStandStill) {
    StartWithAssets();
    CreatureProperties walking = Attackable();
    walking.initialMovementSpeed = 2.0f;
    TestCreature& walker = Spawn(CreatureId::ZOMBIE_MONSTER, {5, 5}, walking);
    TestCreature& frozen = Spawn(CreatureId::ZOMBIE_MONSTER, {5, 10}, walking);
    // Both get the same wish and speed, so freezing is the one difference that matters to their
    // movement. At speed 2 the walker covers 2 units in one second, from x = 5 to 7.
    walker.wantedVelocity = frozen.wantedVelocity = {1, 0};
    frozen.state.frozen = true;

    StepSeconds(1.0f);
    EXPECT_NEAR(walker.rb2D->position().x, 7.0f, 0.05f);
    EXPECT_NEAR(walker.rb2D->position().y, 5.0f, 0.01f);
    EXPECT_TRUE(walker.IsMoving());
    EXPECT_GT(walker.inputCalls, 0);

    EXPECT_EQ(frozen.rb2D->position(), engine::Vec2(5, 10));
    EXPECT_FALSE(frozen.IsMoving());
    // A frozen creature isn't even asked for its input, rather than being asked and then ignored.
    EXPECT_EQ(frozen.inputCalls, 0);
    // Its sorting order is still kept up to date while frozen: y = 10 gives -10000.
    EXPECT_EQ(frozen.spriteView->sortingOrder(), -10000);
    // Freezing doesn't prevent death either; the Step after health reaches 0 marks it dead.
    frozen.state.health = 0.0f;
    app.Step();
    EXPECT_TRUE(frozen.state.dead);
}

TEST_F(CreatureAssemblyTest, AnExtraHeavyBodyCannotBeShovedButStillBlocks) {
    StartWithAssets();
    TestCreature::nextAssembly = [](TestCreature& creature) {
        creature.AddPhysicsBody({.fakeKinematic = true, .extraHeavy = true});
        creature.AddBoxShape();
    };
    TestCreature& heavy = Spawn(CreatureId::ZOMBIE_MONSTER, {8, 5});
    // Set back to the ordinary assembly, so that the pusher doesn't become extra heavy as well.
    TestCreature::nextAssembly = Walker;
    CreatureProperties pusher = Attackable();
    pusher.initialMovementSpeed = 3.0f;
    TestCreature& walker = Spawn(CreatureId::ZOMBIE_MONSTER, {6, 5}, pusher);
    walker.wantedVelocity = {1, 0};

    StepSeconds(2.0f);
    EXPECT_NEAR(heavy.rb2D->position().x, 8.0f, 1e-4f);
    // Unhindered, the walker would cover 6 units in these two seconds and reach x = 12; staying
    // below 7 shows that the heavy body blocks it.
    EXPECT_LT(walker.rb2D->position().x, 7.0f);
}

// A creature chasing something behind a tree pushes mostly into the tree; it must slide round it,
// not stick to its side.
TEST_F(CreatureAssemblyTest, AWalkerPushingMostlyIntoAWallSlidesAlongIt) {
    StartWithAssets();
    engine::GameObject& tree = app.scene().CreateGameObject("Tree");
    tree.transform().SetPosition(engine::Vec2{6.5f, 5.0f});
    // The box reaches from x = 6 to 7 and from y = 2 to 8, so the walker can't get past its end
    // within the two seconds.
    tree.AddComponent<engine::BoxCollider2D>().SetSize({1, 6});
    CreatureProperties walking = Attackable();
    walking.initialMovementSpeed = 1.0f;
    TestCreature& walker = Spawn(CreatureId::ZOMBIE_MONSTER, {5, 5}, walking);
    walker.wantedVelocity = {1.0f, 0.3f};

    StepSeconds(2.0f);
    // Without the tree the walker would be near x = 7 by now.
    EXPECT_NEAR(walker.rb2D->position().x, 5.47f, 0.02f) << "held at the tree";
    // 0.3 of speed 1 over two seconds is 0.6, so y goes from 5 to 5.6. Friction or lost speed at
    // the contact would leave it lower.
    EXPECT_NEAR(walker.rb2D->position().y, 5.6f, 0.05f) << "sliding at the full sideways rate";
}

struct SortingOrderCase {
    float y;
    int order;
};

// Combines the scene set-up of CreatureFixture with a parameter, so each case gets a fresh scene.
class SortingOrder : public CreatureFixture, public ::testing::WithParamInterface<SortingOrderCase> {};

TEST_P(SortingOrder, IsTheNegatedThousandthsOfY) {
    StartWithAssets();
    TestCreature& creature = Spawn(CreatureId::ZOMBIE_MONSTER, {5, GetParam().y});
    app.Step();
    EXPECT_EQ(creature.spriteView->sortingOrder(), GetParam().order);
    EXPECT_EQ(creature.GetSortingOrder(0.0f), GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(CreatureAssemblyTest, SortingOrder,
                         ::testing::Values(SortingOrderCase{2.5f, -2500}, SortingOrderCase{0.0009f, 0},
                                           SortingOrderCase{-0.0009f, 0}, SortingOrderCase{-3.25f, 3250}));

TEST_F(CreatureAssemblyTest, HealingStopsAtFullHealthButNotBelowZero) {
    StartWithAssets();
    TestCreature& creature = Spawn(CreatureId::ZOMBIE_MONSTER, {5, 5});
    // The creature starts at full health, so this healing must have no effect.
    creature.Heal(0.5f);
    EXPECT_FLOAT_EQ(creature.state.health, creature.props.maxHealth);
    // A negative amount takes health away with no lower limit: 1 - 1.5 leaves -0.5. Code that
    // reads health must therefore expect values below zero.
    creature.Heal(-1.5f);
    EXPECT_FLOAT_EQ(creature.state.health, -0.5f);
}

TEST_F(CreatureAssemblyTest, ScaleAndStateComeFromTheKindsProperties) {
    StartWithAssets();
    CreatureProperties props = Attackable();
    props.initialScale = 0.45f;
    props.maxHealth = 3.0f;
    props.initialMovementSpeed = 4.0f;
    props.initialAttackCooldownInSeconds = 0.7f;
    TestCreature& creature = Spawn(CreatureId::ZOMBIE_MONSTER, {5, 5}, props);
    // Exact comparisons, because the values are expected to arrive unchanged from the properties.
    EXPECT_EQ(creature.transform().localScale().x, 0.45f);
    EXPECT_EQ(creature.state.health, 3.0f);
    EXPECT_EQ(creature.state.movementSpeed, 4.0f);
    EXPECT_EQ(creature.state.attackCooldownInSeconds, 0.7f);
    // Compares addresses: the creature must be tied to this very level and its player.
    EXPECT_EQ(creature.levelManager.get(), &level());
    EXPECT_EQ(creature.GetPlayer(), level().player.get());
}

} // namespace
} // namespace quorvale
