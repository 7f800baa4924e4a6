/*
 * Makes monster jams by hand: two zombies are frozen next to each other, one is told of repeated
 * contacts with the other, and the steps until its flag clears are timed. What happens depends on
 * the pair of last walking directions, which leads to waiting (dontMove), to backing off
 * (reverseDirection) or to nothing. The parameterised suite covers the direction pairs and the
 * length of the jam, the last test the contact count and how a hit ends a jam.
 */
#include "game/creatures/monsters/MonsterFixture.h"

namespace quorvale::testing {
namespace {

using engine::Vec2;

// Shortest and longest are seconds for a monster of speed 0.7; the test scales them for other
// speeds. A case without a jam still fills in reverses, which then merely picks which of the two
// flags is timed, as both must be false.
struct JamCase {
    const char* name;
    Direction other;
    Direction own;
    // Zero for no jam.
    float shortest;
    float longest;
    bool reverses;
};

// Two monsters side by side: this one on the left, the other one cell to its right.
class MonsterJam : public MonsterFixture, public ::testing::WithParamInterface<JamCase> {
protected:
    void SetUp() override {
        StartWithoutWaves();
        PlaceHero({20.0f, 20.0f});
        self_ = &Add<MonsterCreature>(CreatureId::ZOMBIE_MONSTER, {5.0f, 5.0f});
        other_ = &Add<MonsterCreature>(CreatureId::ZOMBIE_MONSTER, {6.0f, 5.2f});
        // Still, so that no contact of their own starts another jam.
        self_->state.frozen = true;
        other_->state.frozen = true;
    }

    // How long the jam lasted, or 0 when none began.
    float Jam(float speed) {
        self_->state.movementSpeed = speed;
        other_->lastMovingDirection = GetParam().other;
        self_->lastMovingDirection = GetParam().own;
        for (int i = 0; i < MonsterCreature::JAM_COLLISIONS; ++i) {
            self_->ProcessCollisionForPathfinding(*other_);
        }
        // The expected flag is timed while the opposite one must stay false, so a monster that
        // waits where it should back off fails here even if the length fits.
        bool& flag = GetParam().reverses ? self_->reverseDirection : self_->dontMove;
        const bool& otherFlag = GetParam().reverses ? self_->dontMove : self_->reverseDirection;
        EXPECT_FALSE(otherFlag);
        float seconds = 0.0f;
        // The cap of ten seconds keeps a flag that never clears from hanging the test; the result
        // then exceeds each case's longest time and fails.
        while (flag && seconds < 10.0f) {
            app.Step();
            seconds += 1.0f / 60.0f;
        }
        return seconds;
    }

    MonsterCreature* self_ = nullptr;
    MonsterCreature* other_ = nullptr;
};

TEST_P(MonsterJam, LastsLongerTheSlowerTheMonster) {
    for (const float speed : {0.7f, 1.4f}) {
        // The cases give a range and not one length, so several rounds are checked against it.
        for (int round = 0; round < 5; ++round) {
            const float seconds = Jam(speed);
            // Twice the speed halves the range: at 1.4 the scale is 0.5, so 1 to 2 seconds become
            // 0.5 to 1. The slack of 0.02 is a little more than one step of 1/60 s.
            const float scale = 0.7f / speed;
            EXPECT_GE(seconds, GetParam().shortest * scale - 0.02f) << speed;
            EXPECT_LE(seconds, GetParam().longest * scale + 0.02f) << speed;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Directions, MonsterJam,
    ::testing::Values(
        JamCase{"IntoTheBackOfOneWalkingOnWaits", Direction::RIGHT, Direction::RIGHT, 1.0f, 2.0f, false},
        JamCase{"StandingAsideWaits", Direction::RIGHT, Direction::UP, 1.0f, 2.0f, false},
        JamCase{"MovingAwayAlreadyGoesOn", Direction::RIGHT, Direction::LEFT, 0.0f, 0.0f, false},
        JamCase{"IntoOneComingTowardsItBacksOff", Direction::LEFT, Direction::RIGHT, 1.0f, 3.0f, true},
        JamCase{"IntoOneCrossingBacksOff", Direction::UP, Direction::RIGHT, 1.0f, 3.0f, true},
        JamCase{"AStandingOtherChangesNothing", Direction::ZERO, Direction::RIGHT, 0.0f, 0.0f, true},
        JamCase{"NeitherTowardsNorAwayChangesNothing", Direction::DOWN, Direction::UP, 0.0f, 0.0f, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(MonsterFixture, AJamNeedsFiveContactsWithAMonsterAndAHitEndsIt) {
    StartWithoutWaves();
    PlaceHero({20.0f, 20.0f});
    auto& self = Add<MonsterCreature>(CreatureId::ZOMBIE_MONSTER, {5.0f, 5.0f});
    auto& other = Add<MonsterCreature>(CreatureId::ZOMBIE_MONSTER, {6.0f, 5.0f});
    other.lastMovingDirection = Direction::RIGHT;
    self.lastMovingDirection = Direction::RIGHT;
    self.state.frozen = true;
    other.state.frozen = true;
    for (int i = 0; i < 4; ++i) {
        self.ProcessCollisionForPathfinding(other);
    }
    EXPECT_FALSE(self.dontMove);
    StepSeconds(0.25f);
    EXPECT_EQ(self.collisions, 0) << "the tick starts the count over";
    for (int i = 0; i < 4; ++i) {
        self.ProcessCollisionForPathfinding(hero());
    }
    EXPECT_FALSE(self.dontMove) << "only a monster makes a jam";
    self.ProcessCollisionForPathfinding(other);
    ASSERT_TRUE(self.dontMove) << "but contacts with the hero count";

    self.OnGotAttacked(hero(), false);
    EXPECT_FALSE(self.dontMove);
    // Set by hand, since the contacts above led to waiting; the hit has to clear either flag.
    self.reverseDirection = true;
    self.OnGotAttacked(hero(), false);
    EXPECT_FALSE(self.reverseDirection);
}

} // namespace
} // namespace quorvale::testing
