/*
 * Drives a hero through its supermode: started when charged, run for ten seconds, then taken back.
 * The tests write straight to the hero's state and props, activate, step the app and read the same
 * fields again. The boosted values are the base values times or divided by a factor, and a
 * parameterized suite measures how much health comes back during the run.
 */
#include "HeroFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace quorvale {
namespace {

using testing::HeroFixture;

class SupermodeTest : public HeroFixture {
protected:
    PlayerCreature& StartCharged() {
        PlayerCreature& player = StartHero();
        player.state.canUseSupermode = true;
        return player;
    }
};

TEST_F(SupermodeTest, StartsOnlyWhenChargedAndAliveAndBoostsTheHeroForTenSeconds) {
    PlayerCreature& player = StartHero();
    player.ActivateSupermode();
    EXPECT_FALSE(player.state.supermode) << "not charged";
    player.state.canUseSupermode = true;
    player.ActivateSupermode();
    ASSERT_TRUE(player.state.supermode);
    EXPECT_FALSE(player.state.canUseSupermode);
    EXPECT_TRUE(player.glowEffect->enabled());
    EXPECT_TRUE(assets().supermodeAudioSource->isPlaying());
    // Damage and recoil grow by a factor of 1.2 (0.5 to 0.6, 0.3 to 0.36), the cooldown is divided
    // by it, and speed grows by 1.4 (3.0 to 4.2).
    EXPECT_FLOAT_EQ(player.state.attackDamage, 0.6f);
    EXPECT_FLOAT_EQ(player.state.attackRecoilIntensity, 0.36f);
    EXPECT_FLOAT_EQ(player.state.attackCooldownInSeconds, 0.65f / 1.2f);
    EXPECT_FLOAT_EQ(player.state.movementSpeed, 4.2f);

    StepSeconds(5.0f);
    EXPECT_NEAR(player.state.supermodeProgress, 0.5f, 0.01f);
    player.state.canUseSupermode = true;
    player.ActivateSupermode();
    EXPECT_TRUE(player.state.canUseSupermode) << "a running supermode is not started again";
    // With the first 5.0 seconds this makes 10.1, just past the end of the first start. Had the
    // second activation restarted the clock, the hero would still be boosted here.
    StepSeconds(5.1f);
    EXPECT_FALSE(player.state.supermode);
    EXPECT_FALSE(player.glowEffect->enabled());
    EXPECT_EQ(player.state.supermodeProgress, 0.0f);
    EXPECT_EQ(player.state.attackDamage, 0.5f);
    EXPECT_EQ(player.state.attackRecoilIntensity, 0.3f);
    EXPECT_EQ(player.state.attackCooldownInSeconds, 0.65f);
    EXPECT_EQ(player.state.movementSpeed, 3.0f);
}

struct HealingCase {
    const char* name;
    float maxHealth;
    float healing;
};

class SupermodeHealing : public HeroFixture, public ::testing::WithParamInterface<HealingCase> {};

TEST_P(SupermodeHealing, RestoresJustUnderTheSmallerOfMaximumHealthAndFour) {
    PlayerCreature& player = StartHero();
    player.props.maxHealth = GetParam().maxHealth;
    player.state.health = 1.0f;
    player.state.canUseSupermode = true;
    // The amount is settled at activation, from the maximum at that time. Otherwise raising it to
    // 100 afterwards would turn the first case's 2 into the limit of 4.
    player.ActivateSupermode();
    // Room above, so that the cap does not hide the amount.
    player.props.maxHealth = 100.0f;
    StepSeconds(10.2f);
    ASSERT_FALSE(player.state.supermode);
    EXPECT_LT(player.state.health, 1.0f + GetParam().healing);
    EXPECT_GT(player.state.health, 1.0f + GetParam().healing - 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Heroes, SupermodeHealing,
                         ::testing::Values(HealingCase{"TwoHealth", 2.0f, 2.0f},
                                           HealingCase{"SevenHealth", 7.0f, 4.0f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SupermodeTest, EndsAfterTenSecondsAndRestoresEvenWhenTheHeroDied) {
    PlayerCreature& player = StartCharged();
    player.ActivateSupermode();
    // A value the boost did not set shows that the end writes back the base 0.5: undoing the
    // factor would leave 9.0 / 1.2 = 7.5.
    player.state.attackDamage = 9.0f;
    StepSeconds(1.0f);
    player.state.health = 0.0f;
    app.Step();
    ASSERT_TRUE(player.state.dead);
    // Game over stops game time; the round is watched on, as behind the game-over dialog.
    StepSeconds(1.2f);
    engine::Time::SetTimeScale(1.0f);
    StepSeconds(8.0f);
    EXPECT_FALSE(player.state.supermode);
    EXPECT_EQ(player.state.attackDamage, 0.5f);
    EXPECT_EQ(player.state.movementSpeed, 3.0f);
    EXPECT_EQ(player.state.health, 0.0f) << "no healing after death";
    player.state.canUseSupermode = true;
    player.ActivateSupermode();
    EXPECT_FALSE(player.state.supermode) << "a dead hero starts none";
}

} // namespace
} // namespace quorvale
