/*
 * Exercises how one creature hurts another: damage, tint, push, hit window, critical hits, attack
 * cooldown, attack animation and the death check. The fixture holds an attacker and a victim
 * standing side by side, a test calls the attack directly, and game time moves only through the
 * step calls, so immediate effects are read before a step and timed ones after it. What a creature
 * is made of comes from the static hooks of TestCreature, which have to be set before the spawn.
 */
#include "CreatureFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "game/core/RandomBool.h"

#include <gtest/gtest.h>

namespace quorvale {
namespace {

using testing::CreatureFixture;
using testing::TestCreature;

constexpr engine::Color kRed{1, 0, 0, 1};

class CreatureCombatTest : public CreatureFixture {
protected:
    // A victim at (6, 5) next to an attacker at (5, 5) that hurts it by 0.25 and pushes by 200.
    void SetUpFight(const CreatureProperties& victimProps) {
        // Starts the level itself, so a test that calls SetUpFight must not start it as well.
        StartWithAssets();
        attacker_ =
            &Spawn(CreatureId::SPIDER_MONSTER, {5, 5}, Attacking(CreatureId::ZOMBIE_MONSTER, 0.25f, 200.0f));
        victim_ = &Spawn(CreatureId::ZOMBIE_MONSTER, {6.2f, 5}, victimProps);
    }

    TestCreature* attacker_ = nullptr;
    TestCreature* victim_ = nullptr;
};

TEST_F(CreatureCombatTest, AHitHurtsTintsShowsTheBarAndPushesAway) {
    CreatureProperties props = Attackable();
    // The hit sound source exists only once the level has started. That is why this test spawns
    // its pair by hand: SetUpFight would start the level again.
    props.hitSound = StartWithAssets().enemyHitAudioSource;
    TestCreature::nextAssembly = [](TestCreature& creature) {
        Walker(creature);
        creature.AddCreatureHealthBar();
    };
    attacker_ =
        &Spawn(CreatureId::SPIDER_MONSTER, {5, 5}, Attacking(CreatureId::ZOMBIE_MONSTER, 0.25f, 200.0f));
    victim_ = &Spawn(CreatureId::ZOMBIE_MONSTER, {6.2f, 5}, props);
    EXPECT_FALSE(victim_->healthBar->activeSelf());

    attacker_->AttackIfIsEnemy(*victim_, {.playHitSound = true});
    EXPECT_FLOAT_EQ(victim_->state.health, 0.75f);
    EXPECT_EQ(victim_->spriteView->color(), kRed);
    EXPECT_TRUE(victim_->healthBar->activeSelf());
    EXPECT_TRUE(props.hitSound->isPlaying());
    EXPECT_FALSE(victim_->state.shouldMove);

    app.Step(6);
    EXPECT_GT(victim_->rb2D->position().x, 6.3f);
    // With the 6 frames above, these 24 make 0.5 s since the hit. Movement and colour are back by
    // then, but the bar stays up.
    StepSeconds(0.4f);
    EXPECT_TRUE(victim_->state.shouldMove);
    EXPECT_EQ(victim_->spriteView->color(), engine::Color::White());
    EXPECT_TRUE(victim_->healthBar->activeSelf());
}

TEST_F(CreatureCombatTest, AnImmortalCreatureIsPushedButNotHurt) {
    CreatureProperties props = Attackable();
    props.immortal = true;
    TestCreature::nextAssembly = [](TestCreature& creature) {
        Walker(creature);
        creature.AddCreatureHealthBar();
    };
    SetUpFight(props);
    // Zero health would kill an ordinary creature at the next frame, so living through the steps
    // below shows that immortality covers the death check too.
    victim_->state.health = 0.0f;

    attacker_->AttackIfIsEnemy(*victim_, {.playHitSound = true});
    EXPECT_EQ(victim_->state.health, 0.0f);
    EXPECT_EQ(victim_->spriteView->color(), engine::Color::White());
    EXPECT_FALSE(victim_->healthBar->activeSelf());
    EXPECT_FALSE(victim_->state.hitCooldown);
    app.Step(6);
    EXPECT_GT(victim_->rb2D->position().x, 6.3f);
    EXPECT_FALSE(victim_->state.dead);
}

TEST_F(CreatureCombatTest, TheHitWindowStopsDamageButNotThePush) {
    CreatureProperties props = Attackable();
    props.hitCooldownInSeconds = 0.5f;
    SetUpFight(props);

    attacker_->AttackIfIsEnemy(*victim_, {});
    StepSeconds(0.3f);
    // The first push has to be over by now, or the false read after the second hit would prove
    // nothing.
    ASSERT_TRUE(victim_->state.shouldMove);
    const float pushedTo = victim_->rb2D->position().x;
    attacker_->AttackIfIsEnemy(*victim_, {});
    EXPECT_FLOAT_EQ(victim_->state.health, 0.75f);
    EXPECT_FALSE(victim_->state.shouldMove);
    app.Step(6);
    EXPECT_GT(victim_->rb2D->position().x, pushedTo + 0.1f);

    // This brings the clock to 0.7 s after the first hit. The 0.5 s window is over, whereas a
    // window restarted by the blocked hit at 0.3 s would run until 0.8 s.
    StepSeconds(0.3f);
    EXPECT_FALSE(victim_->state.hitCooldown);
    attacker_->AttackIfIsEnemy(*victim_, {});
    EXPECT_FLOAT_EQ(victim_->state.health, 0.5f);
}

TEST_F(CreatureCombatTest, OnlyTheKindsToAttackAreHit) {
    SetUpFight(Attackable());
    // Attackable like the victim, but its id is not in the attacker's creaturesToAttack, so that
    // list makes the difference.
    TestCreature& bystander = Spawn(CreatureId::COIN_ITEM_1, {9, 9});
    attacker_->AttackIfIsEnemy(bystander, {});
    EXPECT_EQ(bystander.state.health, 1.0f);
    EXPECT_TRUE(attacker_->WouldAttackCreature(*victim_));
    EXPECT_FALSE(attacker_->WouldAttackCreature(bystander));
}

struct CriticalCase {
    float probability;
    bool receivesCriticalHit;
    int minimumCriticals;
    int maximumCriticals;
};

class CriticalHits : public CreatureCombatTest, public ::testing::WithParamInterface<CriticalCase> {};

// The roll is the victim's own: a copy of its generator predicts every hit.
TEST_P(CriticalHits, DoubleTheDamageOnTheVictimsOwnRoll) {
    CreatureProperties props = Attackable();
    props.receivesCriticalHit = GetParam().receivesCriticalHit;
    // Even 400 critical hits of 0.5 take only 200, so the victim cannot run out of health in the
    // loop.
    props.maxHealth = 1000.0f;
    SetUpFight(props);
    attacker_->state.criticalHitProbabilityPercentage = GetParam().probability;
    // Both generators start from the same seed and have to draw once per hit. An extra draw on
    // either side would shift the predictions that follow.
    victim_->random = engine::Random(77);
    engine::Random mirror(77);

    int criticals = 0;
    for (int hit = 0; hit < 400; ++hit) {
        const float before = victim_->state.health;
        victim_->TakeDamage(*attacker_);
        // A plain hit takes 0.25 and a doubled one 0.5. The limit of 0.375 lies midway, so
        // rounding cannot mix them up.
        const bool critical = before - victim_->state.health > 0.375f;
        if (GetParam().receivesCriticalHit) {
            EXPECT_EQ(critical, RandomBool::Generate(mirror, GetParam().probability)) << "hit " << hit;
        }
        criticals += critical ? 1 : 0;
    }
    EXPECT_GE(criticals, GetParam().minimumCriticals);
    EXPECT_LE(criticals, GetParam().maximumCriticals);
    ASSERT_EQ(level().criticalHitTexts.size(), static_cast<size_t>(criticals))
        << "one label per critical hit";
    if (criticals > 0) {
        EXPECT_EQ(level().criticalHitTexts.back(), victim_->transform().position()) << "shown at the victim";
    }
}

// At 0.1 about 40 of the 400 hits should be critical, and 20 to 70 leaves room for chance. The
// 0.005 case must give none at all, and 1.5 acts like certainty.
INSTANTIATE_TEST_SUITE_P(CreatureCombatTest, CriticalHits,
                         ::testing::Values(CriticalCase{0.1f, true, 20, 70}, CriticalCase{0.005f, true, 0, 0},
                                           CriticalCase{1.0f, true, 400, 400},
                                           CriticalCase{1.5f, true, 400, 400},
                                           CriticalCase{1.0f, false, 0, 0}));

struct DeathCase {
    float health;
    bool dies;
};

class DeathCheck : public CreatureCombatTest, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(DeathCheck, KillsAtOneHundredthOfHealthInTheNextFrame) {
    SetUpFight(Attackable());
    const int scoreBefore = level().score;
    victim_->state.health = GetParam().health;
    EXPECT_FALSE(victim_->state.dead);
    app.Step();
    EXPECT_EQ(victim_->state.dead, GetParam().dies);
    EXPECT_EQ(victim_->state.health, GetParam().dies ? 0.0f : GetParam().health);
    EXPECT_EQ(level().score, scoreBefore + (GetParam().dies ? victim_->props.bounty : 0));
}

// The limit itself is deadly: 0.01 dies, while 0.011 lives on with its health unchanged.
INSTANTIATE_TEST_SUITE_P(CreatureCombatTest, DeathCheck,
                         ::testing::Values(DeathCase{0.01f, true}, DeathCase{0.011f, false},
                                           DeathCase{0.0f, true}));

TEST_F(CreatureCombatTest, AHitLeavingAHundredthKillsOnlyAtTheNextFrame) {
    CreatureProperties props = Attackable();
    // One hit of 0.25 leaves about 0.01, just inside the deadly limit.
    props.maxHealth = 0.26f;
    props.bounty = 100;
    SetUpFight(props);
    attacker_->AttackIfIsEnemy(*victim_, {});
    EXPECT_LE(victim_->state.health, 0.01f);
    EXPECT_FALSE(victim_->state.dead);
    app.Step();
    EXPECT_TRUE(victim_->state.dead);
    EXPECT_EQ(level().score, 100);
}

TEST_F(CreatureCombatTest, TheAttackCooldownRunsOnceAtATime) {
    SetUpFight(Attackable());
    attacker_->state.attackCooldownInSeconds = 0.5f;
    attacker_->AttackCooldown();
    EXPECT_FALSE(attacker_->state.canAttack);
    EXPECT_EQ(attacker_->state.attackCooldownProgress, 1.0f);
    StepSeconds(0.25f);
    const float halfway = attacker_->state.attackCooldownProgress;
    EXPECT_NEAR(halfway, 0.5f, 0.05f);
    // A second call midway must not restart the countdown. The attacker is ready 0.55 s after the
    // first call, while a restart at 0.25 s would hold it back until 0.75 s.
    attacker_->AttackCooldown();
    EXPECT_EQ(attacker_->state.attackCooldownProgress, halfway);
    StepSeconds(0.3f);
    EXPECT_TRUE(attacker_->state.canAttack);
    EXPECT_EQ(attacker_->state.attackCooldownProgress, 0.0f);
}

class AttackAnimation : public CreatureCombatTest, public ::testing::WithParamInterface<CreatureId> {};

TEST_P(AttackAnimation, IsTriggeredForEveryAttackerButTheHero) {
    SetUpFight(Attackable());
    // The trigger leads from idle to a state tagged attack, so one frame is enough for the strike
    // to show.
    auto controller = Controller(R"({
        "parameters": [{"name": "attack", "type": "trigger"}],
        "states": [{"name": "idle"}, {"name": "attack", "tag": "attack"}],
        "transitions": [{"from": "idle", "to": "attack", "conditions": [{"parameter": "attack", "mode": "if"}]}]})");
    attacker_->AddAnimator(controller);
    // Only the id changes after the spawn. The object stays a TestCreature, so a different outcome
    // can come from the id alone.
    attacker_->serializable.id = GetParam();
    attacker_->AttackIfIsEnemy(*victim_, {.triggerAnimation = true});
    app.Step();
    EXPECT_EQ(attacker_->IsAttacking(), GetParam() != CreatureId::PLAYER);
    EXPECT_FLOAT_EQ(victim_->state.health, 0.75f);
}

TEST_F(CreatureCombatTest, AnAttackerWhoseAnimatorHasNoStrikeHitsWithoutAWarning) {
    SetUpFight(Attackable());
    attacker_->AddAnimator(OneState("explosion"));
    // The capture opens after the animator is added, so it holds just what the strike logs. The
    // controller has a single state and no attack trigger to set.
    engine::LogCapture log;
    attacker_->AttackIfIsEnemy(*victim_, {.triggerAnimation = true});
    app.Step();
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "no such parameter"));
    EXPECT_FLOAT_EQ(victim_->state.health, 0.75f);
}

INSTANTIATE_TEST_SUITE_P(CreatureCombatTest, AttackAnimation,
                         ::testing::Values(CreatureId::PLAYER, CreatureId::SPIDER_MONSTER));

} // namespace
} // namespace quorvale
