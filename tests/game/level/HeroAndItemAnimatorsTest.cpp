/*
 * Loads the baked animators and sounds of the heroes, coins and bomb, and checks them against what
 * the game needs from them. Some checks read the controller's clips and tracks directly; others
 * play it in a headless app or through a shared strike helper and measure what happened. Each test
 * ends by requiring that nothing logged a warning, so an asset that loads with complaints fails
 * even if its values are right.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneFixture.h"
#include "support/BakedAnimators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>

namespace quorvale {
namespace {

using engine::AnimatorController;
using testing::Facing;
using testing::kFacings;

// The hero, coin and bomb animators as the level loads them from the baked assets.
class HeroAndItemAnimators : public testing::BakedAssetsTest {
protected:
    static std::shared_ptr<AnimatorController> Load(const std::string& path) {
        return engine::Resources::Load<AnimatorController>(path);
    }
};

struct HeroCase {
    const char* path;
    // Tells whether an attack must open the sword range; the heroes without it throw or cast
    // instead.
    bool melee;
};

const HeroCase kHeroes[] = {
    {"Animators/ormund_hero", true}, {"Animators/ormund_lynx_hero", true}, {"Animators/skye_hero", true},
    {"Animators/tom_hero", true},    {"Animators/shadow_hero", false},     {"Animators/leon_hero", false},
};

TEST_F(HeroAndItemAnimators, HeroesOfferWhatThePlayerDrives) {
    for (const HeroCase& hero : kHeroes) {
        auto controller = Load(hero.path);
        ASSERT_TRUE(controller) << hero.path;
        testing::ExpectCreatureParameters(*controller, hero.path);
        for (const engine::AnimationClip& clip : controller->clips()) {
            // An empty clip must stop the test here, since the next line reads its first frame.
            ASSERT_FALSE(clip.frames.empty()) << hero.path << " " << clip.name;
            EXPECT_TRUE(clip.frames[0].texture) << hero.path << " " << clip.name;
        }
    }
    EXPECT_FALSE(HasWarnings());
}

TEST_F(HeroAndItemAnimators, MeleeSwingsOpenTheSwordRangeInFrontOfTheFacingAndCloseIt) {
    for (const HeroCase& hero : kHeroes) {
        auto controller = Load(hero.path);
        ASSERT_TRUE(controller) << hero.path;
        for (const Facing& facing : kFacings) {
            // Plays a single attack in one facing while the hero stands still, and records how
            // long the attack state lasted and where the range box was while open.
            const testing::Strike swing = testing::StrikeOnce(
                controller, facing.direction, {.rangeName = "PlayerSwordRange", .standStill = true});
            std::string where = std::string(hero.path) + " facing " + facing.name;
            ASSERT_TRUE(swing.tagged) << where;
            EXPECT_TRUE(swing.backToIdle) << where;
            EXPECT_TRUE(swing.rangeClosedAfter) << where;
            // This holds in both directions: a melee hero must open the range, and a thrower or
            // caster must never open it.
            EXPECT_EQ(swing.rangeOpened, hero.melee) << where;
            if (!hero.melee) {
                EXPECT_GE(swing.secondsTagged, 0.24f) << where << ": a throw or cast is a short pose";
                EXPECT_LE(swing.secondsTagged, 0.36f) << where;
                continue;
            }
            EXPECT_LE(swing.secondsTagged, 0.4f) << where << ": a swing longer than the quickest cooldown";
            // The expectation above reports a missing range but does not stop the test, and the
            // box measurements below mean nothing if it never opened.
            if (!swing.rangeOpened) {
                continue;
            }
            const float along = swing.along(facing.direction);
            const float depth = swing.depth(facing.direction);
            // The box's centre lies this far ahead, and half its depth reaches either way. A
            // centre at 0.5 with a depth of 0.5 spans 0.25 to 0.75, which passes both the near and
            // the far limits.
            const float reach = along + depth / 2;
            EXPECT_GT(along - depth / 2, 0.0f) << where << ": the box starts in front of the hero";
            EXPECT_GE(reach, 0.6f) << where;
            EXPECT_LE(reach, 0.9f) << where;
            // The sideways offset can fall on either side of the facing, so only its size is
            // compared.
            EXPECT_LT(std::fabs(swing.across(facing.direction)), 0.1f) << where;
            EXPECT_GE(swing.width(facing.direction), 0.9f)
                << where << ": the swing covers the hero's breadth";
        }
    }
    EXPECT_FALSE(HasWarnings());
}

TEST_F(HeroAndItemAnimators, EachCoinTriggerShowsItsOwnLook) {
    auto controller = Load("Animators/coin_item");
    ASSERT_TRUE(controller);
    // Holds the corner of each sprite's rectangle. Two values showing the same picture would
    // collapse into one entry and leave fewer than seven.
    std::set<std::pair<int, int>> looks;
    for (int value = 1; value <= 7; ++value) {
        // Each value gets an app and coin of its own, so the animator starts from its default
        // state with no trigger or state left from the previous value.
        engine::testing::HeadlessApp app(0.01f);
        engine::GameObject& coin = app.scene().CreateGameObject("Coin");
        auto& renderer = coin.AddComponent<engine::SpriteRenderer>();
        auto& animator = coin.AddComponent<engine::Animator>(controller);
        // The trigger is set before the first step, so that single step must already show the
        // right coin.
        animator.SetTrigger("COIN_ITEM_" + std::to_string(value));
        app.Step();
        ASSERT_TRUE(renderer.sprite().texture) << value;
        looks.insert({renderer.sprite().rect.x, renderer.sprite().rect.y});
    }
    EXPECT_EQ(looks.size(), 7u);
    EXPECT_FALSE(HasWarnings());
}

TEST_F(HeroAndItemAnimators, BombBurnsItsFuseForTheWholeWaitAndLeavesTheTintToTheBlast) {
    auto controller = Load("Animators/bomb");
    ASSERT_TRUE(controller);
    const engine::AnimatorState& first =
        controller->states()[static_cast<size_t>(controller->defaultState())];
    // A negative index means the state has no clip; cast to an unsigned size it would read far
    // outside the clips below.
    ASSERT_GE(first.clip, 0);
    EXPECT_NEAR(controller->clips()[static_cast<size_t>(first.clip)].length, 1.5f, 1e-3f);
    for (const engine::AnimationClip& clip : controller->clips()) {
        for (const engine::PropertyTrack& track : clip.tracks) {
            // A color track would write to the same tint as the blast and overrule it.
            EXPECT_NE(track.property, "color") << clip.name << ": the red and white flashing is the blast's";
        }
    }
    engine::testing::HeadlessApp app(0.05f);
    engine::GameObject& bomb = app.scene().CreateGameObject("Bomb");
    auto& renderer = bomb.AddComponent<engine::SpriteRenderer>();
    auto& animator = bomb.AddComponent<engine::Animator>(controller);
    // 40 steps of 0.05 s make 2 s, half a second more than the 1.5 s fuse clip, so the animator
    // must have left its default state by then.
    app.Step(40);
    EXPECT_NE(animator.currentStateName(),
              controller->states()[static_cast<size_t>(controller->defaultState())].name)
        << "the fuse has burnt down after 2 s";
    EXPECT_TRUE(renderer.sprite().texture);
    EXPECT_FALSE(HasWarnings());
}

TEST_F(HeroAndItemAnimators, HeroAndItemSoundsAreShortAndAudible) {
    // Pairs each sound with the longest length allowed for it, in seconds.
    const std::pair<const char*, double> sounds[] = {
        {"Sounds/sword", 0.3},        {"Sounds/place", 0.3},        {"Sounds/heart_item", 0.5},
        {"Sounds/collect_item", 0.3}, {"Sounds/player_death", 1.0},
    };
    for (const auto& [path, longest] : sounds) {
        auto clip = engine::Resources::Load<engine::AudioClip>(path);
        ASSERT_TRUE(clip) << path;
        EXPECT_GT(clip->length(), 0.05) << path;
        EXPECT_LE(clip->length(), longest) << path;
        // The length alone would let a silent clip pass, so the loudest sample has to clear a
        // floor as well.
        EXPECT_GT(testing::PeakOf(*clip), 3000) << path;
    }
    EXPECT_FALSE(HasWarnings());
}

} // namespace
} // namespace quorvale
