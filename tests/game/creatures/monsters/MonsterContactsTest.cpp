#include "game/creatures/monsters/MonsterFixture.h"

#include "engine/animation/AnimatorController.h"
#include "engine/resources/Resources.h"
#include "game/creatures/monsters/SkeletonMonster.h"
#include "game/creatures/projectiles/MagicProjectile.h"

#include <filesystem>
#include <ostream>

namespace quorvale::testing {
namespace {

using engine::Vec2;

// Monsters as they play: real contacts in the physics steps, and the kinds' own animators, whose
// attack states carry the tag that the movement reads.
class MonsterContacts : public MonsterFixture {
protected:
    void StartWithAnimators() {
        auto& holder = app.scene().CreateGameObject(LevelAssets::OBJECT_NAME).AddComponent<LevelAssets>();
        engine::Resources::SetRoot(std::filesystem::path(QUORVALE_BINARY_DIR) / "assets");
        holder.zombieMonsterAnimator =
            engine::Resources::Load<engine::AnimatorController>("Animators/zombie_monster");
        holder.skeletonMonsterAnimator =
            engine::Resources::Load<engine::AnimatorController>("Animators/skeleton_monster");
        engine::Resources::SetRoot(assets_.path());
        ASSERT_TRUE(holder.zombieMonsterAnimator);
        ASSERT_TRUE(holder.skeletonMonsterAnimator);
        StartWithoutWaves();
    }

    ScopedCreatureClass balls_{CreatureId::MAGIC_PROJECTILE, &CreatureSpecification::Attach<MagicProjectile>};
};

struct StrikeCase {
    const char* name;
    CreatureId monster;
    // Where the monster starts, the hero standing at (10, 10): the zombie walks into the hero, the
    // skeleton casts along the row while it walks.
    Vec2 at;
};

void PrintTo(const StrikeCase& c, std::ostream* os) {
    *os << c.name;
}

class MonsterStrike : public MonsterContacts, public ::testing::WithParamInterface<StrikeCase> {};

TEST_P(MonsterStrike, StandsStillWhileItsAttackPlays) {
    StartWithAnimators();
    PlaceHero({10.0f, 10.0f});
    auto& monster = Add<MonsterCreature>(GetParam().monster, GetParam().at);
    int walking = 0;
    int striking = 0;
    int movingWhileStriking = 0;
    // Attacking at the end of the last three frames: the latest physics step came after it began.
    int attackingFrames = 0;
    for (int frame = 0; frame < 60 * 12 && (striking < 20 || walking == 0); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        app.Step();
        attackingFrames = monster.IsAttacking() ? attackingFrames + 1 : 0;
        const bool moving = monster.state.movementVelocity != Vec2();
        if (attackingFrames >= 3) {
            ++striking;
            movingWhileStriking += moving ? 1 : 0;
        } else if (attackingFrames == 0 && moving) {
            ++walking;
        }
    }
    EXPECT_GT(walking, 0);
    EXPECT_GT(striking, 0);
    EXPECT_EQ(movingWhileStriking, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MonsterStrike,
                         ::testing::Values(StrikeCase{"Zombie", CreatureId::ZOMBIE_MONSTER, {10.0f, 12.0f}},
                                           StrikeCase{
                                               "Skeleton", CreatureId::SKELETON_MONSTER, {5.0f, 10.0f}}),
                         [](const auto& info) { return info.param.name; });

struct ContactCase {
    const char* name;
    CreatureId ahead;
    // The way the one ahead last walked; it stands still from the start.
    Direction aheadWalked;
    bool waits;
    bool backsOff;
};

void PrintTo(const ContactCase& c, std::ostream* os) {
    *os << c.name;
}

class ZombieContacts : public MonsterContacts, public ::testing::WithParamInterface<ContactCase> {};

// A zombie walks right along its row towards the hero and runs into what stands in its way.
TEST_P(ZombieContacts, SortOutAJamInThePhysicsSteps) {
    StartWithoutWaves();
    PlaceHero({20.0f, 5.0f});
    auto& zombie = Add<MonsterCreature>(CreatureId::ZOMBIE_MONSTER, {5.0f, 5.0f});
    auto& ahead = Add(GetParam().ahead, {7.0f, 5.0f});
    ahead.state.frozen = true;
    if (auto* monster = dynamic_cast<MonsterCreature*>(&ahead)) {
        monster->lastMovingDirection = GetParam().aheadWalked;
    }
    ASSERT_TRUE(StepUntilAnswered([&] { return zombie.collisions >= MonsterCreature::JAM_COLLISIONS; }))
        << "it runs into it";
    const bool jammed = StepUntil([&] { return zombie.dontMove || zombie.reverseDirection; }, 1.0f);
    EXPECT_EQ(jammed, GetParam().waits || GetParam().backsOff);
    EXPECT_EQ(zombie.dontMove, GetParam().waits);
    EXPECT_EQ(zombie.reverseDirection, GetParam().backsOff);
}

INSTANTIATE_TEST_SUITE_P(
    Ahead, ZombieContacts,
    ::testing::Values(ContactCase{"AMonsterWalkingOnIsWaitedFor", CreatureId::ZOMBIE_MONSTER,
                                  Direction::RIGHT, true, false},
                      ContactCase{"AMonsterComingTowardsItIsBackedOffFrom", CreatureId::ZOMBIE_MONSTER,
                                  Direction::LEFT, false, true},
                      ContactCase{"AStoneCountsButMakesNoJam", CreatureId::DESTROYABLE_STONE, Direction::ZERO,
                                  false, false}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace quorvale::testing
