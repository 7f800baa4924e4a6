/*
 * Checks how a monster turns its path into a velocity and a facing, and how it requests, drops and
 * draws that path. The velocity tests set pathToPlayer by hand and call GetMovementVelocity
 * without stepping a frame, so neither the physics nor the path-finding worker affects the
 * numbers. The tests that need a real path use StepUntilAnswered, which gives the worker wall time
 * between frames.
 */
#include "game/creatures/monsters/MonsterFixture.h"

#include "engine/render/CameraView.h"
#include "engine/render/DebugOverlay.h"
#include "engine/render/DrawList.h"
#include "game/creatures/monsters/ZombieMonster.h"

namespace quorvale::testing {
namespace {

using engine::Vec2;

// A path, the monster's position and the velocity expected when it walks forwards. The test
// derives the backwards result from the same values.
struct VelocityCase {
    const char* name;
    Vec2List path;
    Vec2 monster;
    Vec2 expected;
};

class MonsterVelocity : public MonsterFixture, public ::testing::WithParamInterface<VelocityCase> {};

TEST_P(MonsterVelocity, FollowsThePathAlongTheGridAxes) {
    StartWithoutWaves();
    PlaceHero({20.0f, 20.0f});
    auto& zombie = Add<MonsterCreature>(CreatureId::ZOMBIE_MONSTER, GetParam().monster);
    zombie.pathToPlayer = GetParam().path;
    const Vec2 velocity = zombie.GetMovementVelocity();
    EXPECT_NEAR(velocity.x, GetParam().expected.x, 1e-5f);
    EXPECT_NEAR(velocity.y, GetParam().expected.y, 1e-5f);

    // From the same place on the same path, walking backwards must negate both components, the
    // centring part included.
    zombie.reverseDirection = true;
    const Vec2 reversed = zombie.GetMovementVelocity();
    EXPECT_NEAR(reversed.x, -GetParam().expected.x, 1e-5f);
    EXPECT_NEAR(reversed.y, -GetParam().expected.y, 1e-5f);
}

// The expected values fit a sideways correction of ten times the offset from the line, limited to
// 1: 0.05 above the row gives -0.5, and 0.1 below it gives 1. At offsets of 0.2 and 0.3 the
// monster only centres itself and does not advance. When both cells are the same, the direction is
// taken from the monster to the cell, here from y 4.5 up to 5.
INSTANTIATE_TEST_SUITE_P(
    Paths, MonsterVelocity,
    ::testing::Values(
        VelocityCase{"OffTheRowCentresFirst", {{5, 5}, {6, 5}}, {4.0f, 5.3f}, {0.0f, -1.0f}},
        VelocityCase{"NearTheRowWalksAlongIt", {{5, 5}, {6, 5}}, {4.0f, 5.05f}, {1.0f, -0.5f}},
        VelocityCase{"LeftAlongTheRow", {{5, 5}, {4, 5}}, {6.0f, 4.9f}, {-1.0f, 1.0f}},
        VelocityCase{"OffTheColumnCentresFirst", {{5, 5}, {5, 6}}, {5.2f, 4.0f}, {-1.0f, 0.0f}},
        VelocityCase{"DownTheColumn", {{5, 5}, {5, 4}}, {5.0f, 6.0f}, {0.0f, -1.0f}},
        VelocityCase{"ADiagonalStepCountsAsAColumn", {{5, 5}, {6, 6}}, {5.05f, 4.0f}, {-0.5f, 1.0f}},
        VelocityCase{"TwiceTheSameCellHeadsFromTheMonster", {{5, 5}, {5, 5}}, {5.0f, 4.5f}, {0.0f, 1.0f}}),
    [](const auto& info) { return info.param.name; });

TEST_F(MonsterFixture, TheLastStepChasesTheHeroDirectlyWithClampedComponents) {
    StartWithoutWaves();
    PlaceHero({10.5f, 10.0f});
    auto& zombie = Add<MonsterCreature>(CreatureId::ZOMBIE_MONSTER, {10.0f, 10.2f});
    zombie.pathToPlayer = Vec2List{{10, 10}};
    // With one cell left, the velocity is the hero's position minus the monster's: (10.5 - 10, 10
    // - 10.2) is (0.5, -0.2), aimed at the hero itself and not at the cell's centre.
    Vec2 velocity = zombie.GetMovementVelocity();
    EXPECT_NEAR(velocity.x, 0.5f, 1e-5f);
    EXPECT_NEAR(velocity.y, -0.2f, 1e-5f);

    zombie.reverseDirection = true;
    // The difference is now (-6, 2.8), and limiting each component to 1 by itself gives (-1, 1),
    // so the direction is not kept exactly.
    PlaceHero({4.0f, 13.0f});
    velocity = zombie.GetMovementVelocity();
    EXPECT_EQ(velocity, Vec2(-1.0f, 1.0f)) << "walking backwards does not apply to the chase";
}

TEST_F(MonsterFixture, StandsStillWithoutAPathOrWhileWaiting) {
    StartWithoutWaves();
    auto& zombie = Add<MonsterCreature>(CreatureId::ZOMBIE_MONSTER, {4.0f, 5.0f});
    // No frame has been stepped since the monster was added, so it has no path yet.
    EXPECT_EQ(zombie.GetMovementVelocity(), Vec2());
    zombie.pathToPlayer = Vec2List{{5, 5}, {6, 5}};
    zombie.dontMove = true;
    EXPECT_EQ(zombie.GetMovementVelocity(), Vec2());
}

TEST_F(MonsterFixture, AMonsterMadeAfterTheStartRequestsAtOnceAndWalksToTheHero) {
    StartWithoutWaves();
    PlaceHero({12.0f, 4.0f});
    auto& zombie = Add<MonsterCreature>(CreatureId::ZOMBIE_MONSTER, {4.0f, 9.0f});
    EXPECT_TRUE(zombie.waitingForPathToPlayerResult);
    ASSERT_TRUE(StepUntilAnswered([&] { return zombie.pathToPlayer.has_value(); }));
    EXPECT_EQ(zombie.pathToPlayer->back(), Vec2(12.0f, 4.0f));
    // Allows up to 1800 frames for the walk and accepts any place less than one unit from the
    // hero, as the two bodies keep the centres apart.
    ASSERT_TRUE(StepUntilAnswered(
        [&] { return (zombie.transform().position().xy() - Vec2(12.0f, 4.0f)).Magnitude() < 1.0f; },
        30 * 60));
}

TEST_F(MonsterFixture, APathArrivingWhileWalkingBackwardsIsDropped) {
    StartWithoutWaves();
    PlaceHero({12.0f, 4.0f});
    auto& zombie = Add<MonsterCreature>(CreatureId::ZOMBIE_MONSTER, {4.0f, 9.0f});
    ASSERT_TRUE(StepUntilAnswered([&] { return zombie.pathToPlayer.has_value(); }));
    // Serves as a marker: it does not end at the hero's cell (12, 4), so it can be told from a
    // path that the worker found.
    const Vec2List stale{{1, 1}, {1, 2}};
    zombie.pathToPlayer = stale;
    zombie.reverseDirection = true;
    // Waits for a request to be under way and only then for its end. Checking just for the end
    // could succeed at once, before any answer had arrived.
    ASSERT_TRUE(StepUntilAnswered([&] { return zombie.waitingForPathToPlayerResult; }));
    ASSERT_TRUE(StepUntilAnswered([&] { return !zombie.waitingForPathToPlayerResult; }));
    EXPECT_EQ(zombie.pathToPlayer, stale);

    zombie.reverseDirection = false;
    // Walking forwards again, the monster must take the next answer, which replaces the marker.
    ASSERT_TRUE(StepUntilAnswered([&] { return zombie.pathToPlayer != stale; }));
    EXPECT_EQ(zombie.pathToPlayer->back(), Vec2(12.0f, 4.0f));
}

TEST_F(MonsterFixture, FacesTheDominantAxisOfItsLastMovement) {
    StartWithoutWaves();
    auto& zombie = Add<MonsterCreature>(CreatureId::ZOMBIE_MONSTER, {4.0f, 9.0f});
    EXPECT_EQ(zombie.lastMovingDirection, Direction::DOWN);
    // The steps share one monster, so their order matters: the zero velocity must keep the UP left
    // by the step before it. Equal components, as in (0.5, 0.5), count as vertical.
    for (const auto& [velocity, direction] :
         {std::pair{Vec2(0.3f, -0.2f), Direction::RIGHT}, std::pair{Vec2(0.5f, 0.5f), Direction::UP},
          std::pair{Vec2(), Direction::UP}, std::pair{Vec2(-1.0f, 0.0f), Direction::LEFT}}) {
        zombie.state.movementVelocity = velocity;
        zombie.UpdateLastMovementDirection();
        EXPECT_EQ(zombie.lastMovingDirection, direction);
    }
}

} // namespace
} // namespace quorvale::testing

namespace quorvale::testing {
namespace {

TEST_F(MonsterFixture, ThePathOverlayMarksTheCellsBetweenTheFirstAndTheLastWhenAsked) {
    StartWithoutWaves();
    auto& zombie = Add<MonsterCreature>(CreatureId::ZOMBIE_MONSTER, {4.0f, 5.0f});
    zombie.pathToPlayer = Vec2List{{5, 5}, {6, 5}, {6, 6}, {7, 6}};
    const engine::CameraView view = engine::CameraView::Make({5.0f, 5.0f}, 5.0f, {1280.0f, 720.0f});
    engine::DrawList drawn;
    engine::DebugOverlay overlay(view, drawn);
    zombie.OnDebugOverlay(overlay);
    EXPECT_TRUE(drawn.quads.empty()) << "only with the preset's path debugging";

    // Set after the level has started, so the overlay has to read the preset each time it draws.
    preset_.debugPathfinding = true;
    zombie.OnDebugOverlay(overlay);
    // Of the four path cells only the inner two, (6, 5) and (6, 6), are marked.
    ASSERT_EQ(drawn.quads.size(), 2u);
    // Cells are centred on whole coordinates, so (5.5, 5.5) is the upper left corner of cell (6,
    // 5). The 50 pixel square starts 7 pixels in from it on both axes.
    const engine::Vec2 corner = overlay.WorldToScreen({5.5f, 5.5f});
    EXPECT_EQ(drawn.quads[0].target, (engine::Rect{corner.x + 7.0f, corner.y + 7.0f, 50.0f, 50.0f}));
    EXPECT_EQ(drawn.quads[0].color, (engine::Color{1.0f, 0.0f, 0.0f, 0.5f}));
    EXPECT_EQ(drawn.quads[1].target.x, overlay.WorldToScreen({5.5f, 6.5f}).x + 7.0f);
}

// Water beside the level's edge, the hero beyond it and a zombie below: the shorter way runs
// round the water's outer side, through column 0, where a monster gets no path and stands
// pushing at the water for good. It must take the inner way.
TEST_F(MonsterFixture, AZombieWalksRoundWaterBesideTheEdgeToTheHero) {
    constexpr int kWater = 5;
    StartWithoutWaves();
    for (int y = 3; y <= 5; ++y) {
        level().AddTile({kWater, 1, y});
    }
    // Lengthens the inner way, which now has to go out to column 3. Counted in single steps along
    // the axes, it takes 9 from (1, 2) to (1, 7), against 7 through column 0, so a search for the
    // shortest way alone would choose the edge.
    level().AddTile({kWater, 2, 3});
    PlaceHero({1.0f, 7.0f});
    auto& zombie = Add<MonsterCreature>(CreatureId::ZOMBIE_MONSTER, {1.0f, 2.0f});
    EXPECT_TRUE(StepUntilAnswered(
        [&] {
            return engine::Vec2::Distance(zombie.transform().position().xy(), {1.0f, 7.0f}) < 1.0f;
        },
        1200))
        << "the zombie stands at " << zombie.transform().position().x << ", "
        << zombie.transform().position().y;
}

} // namespace
} // namespace quorvale::testing
