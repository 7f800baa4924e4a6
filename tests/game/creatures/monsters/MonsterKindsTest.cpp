/*
 * Checks how zombies, spiders and skeletons attack, in a level without waves and with a hero that
 * never moves by itself. Most tests write pathToPlayer or the walking direction by hand, which
 * brings a monster into position without waiting for the path-finding worker. Attacks are then
 * observed from outside, through canAttack, the health of the victims and the projectiles in the
 * level's creature list. The skeleton's aim is tested apart from its shots, by calling AimAtHero
 * before a frame can change the path.
 */
#include "game/creatures/monsters/MonsterFixture.h"

#include "game/creatures/monsters/SkeletonMonster.h"
#include "game/creatures/monsters/SpiderMonster.h"
#include "game/creatures/monsters/ZombieMonster.h"
#include "game/creatures/projectiles/MagicProjectile.h"
#include "game/creatures/projectiles/ProjectileData.h"

#include <algorithm>
#include <set>

namespace quorvale::testing {
namespace {

using engine::Vec2;

// Counts how often a creature's attack cooldown starts over some seconds of game time.
int CooldownStarts(CreatureController& creature, engine::testing::HeadlessApp& app, float seconds) {
    // Counts the frames in which canAttack goes from true to false. Starting from the current
    // value keeps a cooldown that is already running out of the count. For 3.0 seconds the loop
    // steps 180 frames.
    int starts = 0;
    bool ready = creature.state.canAttack;
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
        app.Step();
        if (ready && !creature.state.canAttack) {
            ++starts;
        }
        ready = creature.state.canAttack;
    }
    return starts;
}

TEST_F(MonsterFixture, AZombiePressedAgainstTheHeroStartsOneSwingPerCooldown) {
    StartWithoutWaves();
    PlaceHero({10.0f, 10.0f});
    auto& zombie = Add<ZombieMonster>(CreatureId::ZOMBIE_MONSTER, {10.0f, 11.0f});
    // A path of one cell makes the monster head straight for the hero's position.
    zombie.pathToPlayer = Vec2List{{10, 10}};
    ASSERT_TRUE(StepUntil([&] { return !zombie.state.canAttack; }, 2.0f)) << "it walks into the hero";
    // The swing that ended the wait above is not counted, since canAttack is already false. With
    // 1.2 s between starts, the next ones fall near 1.2 s and 2.4 s, so two are expected and the
    // upper bound leaves room for one more.
    const int starts = CooldownStarts(zombie, app, 3.0f);
    EXPECT_GE(starts, 2);
    EXPECT_LE(starts, 3) << "1.2 s apart, not once per physics step";
    EXPECT_EQ(hero().state.health, HuntedHero::MAX_HEALTH) << "the swing hurts only through its attack range";
}

TEST_F(MonsterFixture, AZombiesSwingHitsWhatEntersItsAttackRangeOnce) {
    StartWithoutWaves();
    PlaceHero({10.0f, 10.0f});
    auto& zombie = Add<ZombieMonster>(CreatureId::ZOMBIE_MONSTER, {12.0f, 12.0f});
    engine::BoxCollider2D* range = zombie.attackRangeCollider.get();
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->gameObject().name(), ZombieMonster::ATTACK_RANGE_NAME);
    EXPECT_TRUE(range->isTrigger());
    EXPECT_FALSE(range->enabled()) << "only the swing's animation opens it";
    EXPECT_NE(zombie.defaultCollider.get(), range) << "the body box comes last";

    // The handler is called by hand because the range is disabled and the hero stands about 2.8
    // units away, so no contact would reach it.
    zombie.OnAttackRangeCollision(*hero().defaultCollider);
    EXPECT_FLOAT_EQ(hero().state.health, HuntedHero::MAX_HEALTH - MonsterCreature::INITIAL_ATTACK_DAMAGE);
    auto& stone = Add(CreatureId::DESTROYABLE_STONE, {14.0f, 14.0f});
    zombie.OnAttackRangeCollision(*stone.defaultCollider);
    // The expected value takes a stone's full health to be 6, less the same damage that the hero
    // took.
    EXPECT_FLOAT_EQ(stone.state.health, 6.0f - MonsterCreature::INITIAL_ATTACK_DAMAGE);
    auto& other = Add(CreatureId::ZOMBIE_MONSTER, {16.0f, 16.0f});
    zombie.OnAttackRangeCollision(*other.defaultCollider);
    EXPECT_FLOAT_EQ(other.state.health, other.props.maxHealth) << "monsters spare each other";
}

TEST_F(MonsterFixture, ASpiderBitesWhatItRunsIntoOncePerCooldown) {
    StartWithoutWaves();
    PlaceHero({10.0f, 10.0f});
    auto& spider = Add<SpiderMonster>(CreatureId::SPIDER_MONSTER, {10.0f, 11.5f});
    spider.pathToPlayer = Vec2List{{10, 10}};
    ASSERT_TRUE(StepUntil([&] { return hero().state.health < HuntedHero::MAX_HEALTH; }, 2.0f));
    const float afterFirstBite = hero().state.health;
    EXPECT_FLOAT_EQ(afterFirstBite, HuntedHero::MAX_HEALTH - MonsterCreature::INITIAL_ATTACK_DAMAGE);
    StepSeconds(1.0f);
    EXPECT_EQ(hero().state.health, afterFirstBite) << "the cooldown of 1.2 s is not over";
    // Brings the time since the first bite to 2.5 s, well past the cooldown, so that a second bite
    // has time to land.
    StepSeconds(1.5f);
    EXPECT_LT(hero().state.health, afterFirstBite);
}

// One aiming situation: where the hero stands, the path handed to the skeleton, and the direction
// AimAtHero must return, with nullopt for no shot.
struct AimCase {
    const char* name;
    Vec2 hero;
    Vec2List path;
    std::optional<Direction> shot;
};

// Lists the cells from fromX to toX with both ends included, counting down when toX is the
// smaller: Row(4, 2, 5) gives (4, 5), (3, 5), (2, 5). Equal ends give a single cell.
Vec2List Row(int fromX, int toX, int y) {
    Vec2List cells;
    for (int x = fromX; fromX <= toX ? x <= toX : x >= toX; x += fromX <= toX ? 1 : -1) {
        cells.emplace_back(static_cast<float>(x), static_cast<float>(y));
    }
    return cells;
}

// Builds a row with the two axes exchanged and swaps each cell back: Column(5, 6, 9) asks for
// Row(6, 9, 5) and turns (6, 5) into (5, 6), and so on up to (5, 9).
Vec2List Column(int x, int fromY, int toY) {
    Vec2List cells;
    for (const Vec2 cell : Row(fromY, toY, x)) {
        cells.emplace_back(cell.y, cell.x);
    }
    return cells;
}

class SkeletonAim : public MonsterFixture, public ::testing::WithParamInterface<AimCase> {};

// The skeleton stands at (5, 5).
TEST_P(SkeletonAim, ShootsOnlyAlongAClearRowOrColumnWithinEightCells) {
    StartWithoutWaves();
    PlaceHero(GetParam().hero);
    auto& skeleton = Add<SkeletonMonster>(CreatureId::SKELETON_MONSTER, {5.0f, 5.0f});
    // No frame is stepped between this and the call to AimAtHero, so a path from the worker cannot
    // take the place of the case's own.
    skeleton.pathToPlayer = GetParam().path;
    EXPECT_EQ(skeleton.AimAtHero(), GetParam().shot);
}

// The reach is measured from x 5: a hero at 13 is 8 cells away and is shot at, one at 14 is 9 away
// and is not. In the bending case the hero is on the skeleton's row, only 3 cells off, but the
// path leaves that row through y 6, so the line does not count as clear.
INSTANTIATE_TEST_SUITE_P(
    Lines, SkeletonAim,
    ::testing::Values(AimCase{"RightAlongTheRow", {8, 5}, Row(6, 8, 5), Direction::RIGHT},
                      AimCase{"LeftAlongTheRow", {2, 5}, Row(4, 2, 5), Direction::LEFT},
                      AimCase{"UpTheColumn", {5, 9}, Column(5, 6, 9), Direction::UP},
                      AimCase{"DownTheColumn", {5, 1}, Column(5, 4, 1), Direction::DOWN},
                      AimCase{"EightCellsAway", {13, 5}, Row(6, 13, 5), Direction::RIGHT},
                      AimCase{"NineCellsAway", {14, 5}, Row(6, 14, 5), std::nullopt},
                      AimCase{"APathThatBendsAroundAnObstacle",
                              {8, 5},
                              {{5, 6}, {6, 6}, {7, 6}, {8, 6}, {8, 5}},
                              std::nullopt},
                      AimCase{"AnEmptyPathShowsNoClearLine", {8, 5}, {}, std::nullopt},
                      AimCase{"OnTheHerosCell", {5, 5}, {{5, 5}}, std::nullopt}),
    [](const auto& info) { return info.param.name; });

class SkeletonShooting : public MonsterFixture {
protected:
    // Gathers the magic projectiles listed at this moment. The set holds plain pointers that keep
    // nothing alive, so read through them only before the next frame is stepped.
    std::set<const CreatureController*> Balls() {
        std::set<const CreatureController*> balls;
        for (const auto& listed : creatures().creatures) {
            if (const CreatureController* creature = listed.get();
                creature->serializable.id == CreatureId::MAGIC_PROJECTILE) {
                balls.insert(creature);
            }
        }
        return balls;
    }

    // Shots have to be created as real MagicProjectile objects, because the firing test casts a
    // ball to that class to read its state.
    ScopedCreatureClass balls_{CreatureId::MAGIC_PROJECTILE, &CreatureSpecification::Attach<MagicProjectile>};
};

TEST_F(SkeletonShooting, FiresAtTheHeroOnItsRowAgainAfterItsCooldown) {
    StartWithoutWaves();
    PlaceHero({8.0f, 5.0f});
    // Added before the first frame in which the skeleton could fire, as the ball's ignore list is
    // expected to contain it. Frozen at (20, 20), it also stays out of the line of fire.
    auto& bystander = Add(CreatureId::ZOMBIE_MONSTER, {20.0f, 20.0f});
    bystander.state.frozen = true;
    auto& skeleton = Add<SkeletonMonster>(CreatureId::SKELETON_MONSTER, {5.0f, 5.0f});
    std::set<const CreatureController*> seen;
    // Adds the balls listed now to those of earlier frames, so a ball that has since left the list
    // still counts. Returns true once at least one has been seen.
    const auto collect = [&] {
        for (const CreatureController* ball : Balls()) {
            seen.insert(ball);
        }
        return !seen.empty();
    };
    ASSERT_TRUE(StepUntilAnswered(collect));
    const auto* ball = dynamic_cast<const MagicProjectile*>(*seen.begin());
    ASSERT_NE(ball, nullptr);
    const auto& data = dynamic_cast<const ProjectileData&>(*ball->serializable.prefs);
    // Zero degrees points right, from the skeleton at x 5 to the hero at x 8 on the same row.
    EXPECT_EQ(data.flyingDirectionDegrees, 0.0f);
    EXPECT_EQ(data.magicType, MagicType::MONSTER);
    EXPECT_EQ(data.summoner.get(), &skeleton);
    EXPECT_FLOAT_EQ(data.initialAttackDamage, skeleton.state.attackDamage);
    // Accepts a launch point from the skeleton's own x to 0.4 ahead of it, for example 5.0 to 5.4
    // for a skeleton at x 5.
    EXPECT_NEAR(ball->serializable.x, skeleton.transform().position().x + 0.2f, 0.2f);
    const auto ignores = [&](const CreatureController& monster) {
        return std::any_of(
            ball->state.collidersToIgnore.begin(), ball->state.collidersToIgnore.end(),
            [&](const auto& ignored) { return ignored.get() == monster.defaultCollider.get(); });
    };
    EXPECT_TRUE(ignores(skeleton));
    EXPECT_TRUE(ignores(bystander)) << "balls pass through the monsters there at launch";

    // Collects after every one of the 60 frames, one second of game time, so that a short-lived
    // second ball would be noticed too.
    for (int frame = 0; frame < 60; ++frame) {
        app.Step();
        collect();
    }
    EXPECT_EQ(seen.size(), 1u) << "one ball per cooldown";
    // collect comes first in the condition so that the set is up to date before its size is read.
    ASSERT_TRUE(StepUntilAnswered([&] { return collect() && seen.size() >= 2; }, 120));
}

// A skeleton and a zombie walking head on along one row, through real contacts: had the skeleton
// pressed on, the two stood pushing for good.
TEST_F(MonsterFixture, ASkeletonMeetingAMonsterHeadOnGivesWay) {
    StartWithoutWaves();
    PlaceHero({20.0f, 20.0f});
    auto& skeleton = Add<SkeletonMonster>(CreatureId::SKELETON_MONSTER, {5.0f, 5.0f});
    auto& zombie = Add<ZombieMonster>(CreatureId::ZOMBIE_MONSTER, {6.0f, 5.0f});
    // Paths of their own along the row, which no answer replaces.
    for (MonsterCreature* monster :
         {static_cast<MonsterCreature*>(&skeleton), static_cast<MonsterCreature*>(&zombie)}) {
        monster->waitingForPathToPlayerResult = true;
    }
    // Each path leads through the other's place: the skeleton goes from x 5 towards 8 past the
    // zombie at 6, and the zombie from 6 towards 3 past the skeleton at 5.
    skeleton.pathToPlayer = Vec2List{{6, 5}, {7, 5}, {8, 5}};
    zombie.pathToPlayer = Vec2List{{5, 5}, {4, 5}, {3, 5}};
    // Either answer counts as giving way, turning back or waiting.
    EXPECT_TRUE(StepUntil([&] { return skeleton.reverseDirection || skeleton.dontMove; }, 3.0f));
}

TEST_F(SkeletonShooting, ShootsAStoneItTouchesTheWayItLastWalked) {
    StartWithoutWaves();
    PlaceHero({20.0f, 20.0f});
    auto& skeleton = Add<SkeletonMonster>(CreatureId::SKELETON_MONSTER, {5.0f, 5.0f});
    // Frozen, the skeleton stays beside the stone, whose centre lies 0.8 below its own. The hero
    // shares neither its row nor its column, so the shot cannot come from aiming at the hero.
    skeleton.state.frozen = true;
    Add(CreatureId::DESTROYABLE_STONE, {5.0f, 4.2f});
    skeleton.lastMovingDirection = Direction::DOWN;
    ASSERT_TRUE(StepUntil([&] { return !Balls().empty(); }, 1.0f)) << "the stone at its feet";
    const auto& data = dynamic_cast<const ProjectileData&>(*(*Balls().begin())->serializable.prefs);
    // With right at 0 degrees, -90 is straight down, matching the direction set above.
    EXPECT_EQ(data.flyingDirectionDegrees, -90.0f);
}

} // namespace
} // namespace quorvale::testing
