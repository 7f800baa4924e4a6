/*
 * Casts a skeleton's ball in each of four directions and checks when it appears, where it starts
 * and what it carries. Each case places the hero three cells away, steps the game until the
 * skeleton can no longer attack, which marks the cast, and then counts frames until a projectile
 * shows up among the level's creatures. The ball's own creature record is then compared with the
 * values of the case.
 */
#include "game/creatures/monsters/MonsterFixture.h"

#include "game/creatures/monsters/SkeletonMonster.h"
#include "game/creatures/projectiles/MagicProjectile.h"
#include "game/creatures/projectiles/ProjectileData.h"

#include <ostream>
#include <vector>

namespace quorvale::testing {
namespace {

using engine::Vec2;

struct BallCase {
    const char* name;
    // From the skeleton to the hero, three cells along a clear line.
    Vec2 towardsHero;
    // Where the ball starts, from the skeleton's centre: higher up its body when cast sideways.
    Vec2 launch;
    float degrees;
};

void PrintTo(const BallCase& c, std::ostream* os) {
    *os << c.name;
}

class SkeletonBall : public MonsterFixture, public ::testing::WithParamInterface<BallCase> {
protected:
    // Searches the live creature list anew on each call and gives the first projectile found, or
    // null as long as none has been launched; the test uses that null as its signal to keep
    // stepping.
    const CreatureController* Ball() {
        for (const auto& listed : creatures().creatures) {
            if (const CreatureController* creature = listed.get();
                creature->serializable.id == CreatureId::MAGIC_PROJECTILE) {
                return creature;
            }
        }
        return nullptr;
    }

    ScopedCreatureClass balls_{CreatureId::MAGIC_PROJECTILE, &CreatureSpecification::Attach<MagicProjectile>};
};

TEST_P(SkeletonBall, LeavesItsHandsWithItsTargetsAFewFramesAfterTheCast) {
    const Vec2 at{10.0f, 10.0f};
    StartWithoutWaves();
    PlaceHero(at + GetParam().towardsHero);
    auto& skeleton = Add<SkeletonMonster>(CreatureId::SKELETON_MONSTER, at);
    skeleton.state.frozen = true;
    ASSERT_TRUE(StepUntilAnswered([&] { return !skeleton.state.canAttack; })) << "it casts";
    float seconds = 0.0f;
    while (Ball() == nullptr && seconds < 1.0f) {
        app.Step();
        seconds += 1.0f / 60.0f;
    }
    ASSERT_NE(Ball(), nullptr);
    // The time grows by 1/60 s per step, so these bounds admit exactly 10 steps (0.167 s) or 11
    // steps (0.183 s); 9 steps give 0.15 s and 12 give 0.2 s.
    EXPECT_GE(seconds, 0.16f);
    EXPECT_LE(seconds, 0.19f) << "0.17 s after the cast";
    const SerializableCreature& record = Ball()->serializable;
    EXPECT_NEAR(record.x - at.x, GetParam().launch.x, 1e-4f);
    EXPECT_NEAR(record.y - at.y, GetParam().launch.y, 1e-4f);
    // A cast to a reference throws when the record carries another kind of prefs, so the test
    // fails here instead of reading wrong fields.
    const auto& data = dynamic_cast<const ProjectileData&>(*record.prefs);
    EXPECT_EQ(data.flyingDirectionDegrees, GetParam().degrees);
    EXPECT_EQ(data.creaturesToAttack,
              (std::vector<CreatureId>{CreatureId::PLAYER, CreatureId::BOMB, CreatureId::CHEST,
                                       CreatureId::ARROW_PROJECTILE, CreatureId::DESTROYABLE_STONE}));
}

INSTANTIATE_TEST_SUITE_P(Directions, SkeletonBall,
                         ::testing::Values(BallCase{"Up", {0, 3}, {0.0f, 0.4f}, 90.0f},
                                           BallCase{"Right", {3, 0}, {0.2f, 0.24f}, 0.0f},
                                           BallCase{"Down", {0, -3}, {0.0f, 0.1f}, -90.0f},
                                           BallCase{"Left", {-3, 0}, {-0.2f, 0.24f}, 180.0f}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace quorvale::testing
