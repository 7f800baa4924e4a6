#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "support/BakedAnimators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace quorvale {
namespace {

using engine::AnimatorController;
using testing::Facing;
using testing::kFacings;

// Monsters run their animators at half speed.
constexpr float kMonsterAnimatorSpeed = 0.5f;
// The shortest attack cooldown a wave can give a monster.
constexpr float kQuickestCooldownSeconds = 0.7f;
// How far a zombie's 0.77 x 0.65 body box reaches out from its centre, at most.
constexpr float kZombieBodyReach = 0.39f;

// The monster animators and props as the level loads them from the baked assets.
class MonsterAssets : public testing::BakedAssetsTest {};

struct MonsterCase {
    const char* path;
    // Zombies strike through the attack-range box; the skeleton casts and the spider bites on contact.
    bool melee;
};

const MonsterCase kMonsters[] = {
    {"Animators/zombie_monster", true},
    {"Animators/speed_zombie_monster", true},
    {"Animators/skeleton_monster", false},
    {"Animators/spider_monster", false},
};

TEST_F(MonsterAssets, MonstersOfferWhatTheCreatureCodeDrives) {
    for (const MonsterCase& monster : kMonsters) {
        auto controller = engine::Resources::Load<AnimatorController>(monster.path);
        ASSERT_TRUE(controller) << monster.path;
        testing::ExpectCreatureParameters(*controller, monster.path);
        EXPECT_TRUE(std::any_of(controller->states().begin(), controller->states().end(),
                                [](const engine::AnimatorState& state) { return state.tag == "attack"; }))
            << monster.path;
        for (const engine::AnimationClip& clip : controller->clips()) {
            ASSERT_FALSE(clip.frames.empty()) << monster.path << " " << clip.name;
            for (const engine::Sprite& frame : clip.frames) {
                ASSERT_TRUE(frame.texture) << monster.path << " " << clip.name;
                // The health bar sits on the sprite's top edge: a taller frame would make it jump.
                EXPECT_EQ(frame.rect.width, 16) << monster.path << " " << clip.name;
                EXPECT_EQ(frame.rect.height, 16) << monster.path << " " << clip.name;
            }
            for (const engine::PropertyTrack& track : clip.tracks) {
                EXPECT_NE(track.property, "color")
                    << monster.path << " " << clip.name << ": the tint is the hit's";
                EXPECT_EQ(track.path, "AttackRange") << monster.path << " " << clip.name;
            }
        }
    }
    EXPECT_FALSE(HasWarnings());
}

TEST_F(MonsterAssets, AttacksStrikeInFrontOfTheFacingWithinTheQuickestCooldown) {
    for (const MonsterCase& monster : kMonsters) {
        auto controller = engine::Resources::Load<AnimatorController>(monster.path);
        ASSERT_TRUE(controller) << monster.path;
        std::set<std::pair<int, int>> cellsOfAllFacings;
        for (const Facing& facing : kFacings) {
            const testing::Strike strike =
                testing::StrikeOnce(controller, facing.direction,
                                    {.rangeName = "AttackRange", .animatorSpeed = kMonsterAnimatorSpeed});
            std::string where = std::string(monster.path) + " facing " + facing.name;
            ASSERT_TRUE(strike.tagged) << where;
            EXPECT_TRUE(strike.backToIdle) << where;
            EXPECT_TRUE(strike.rangeClosedAfter) << where;
            EXPECT_EQ(strike.rangeOpened, monster.melee) << where;
            EXPECT_LE(strike.secondsTagged, kQuickestCooldownSeconds)
                << where << ": the monster would never walk";
            // The skeleton's ball leaves 0.17 s after the trigger, while the cast pose still shows.
            EXPECT_GT(strike.secondsTagged, 0.3f) << where;
            EXPECT_GE(strike.cellsShown.size(), 3u) << where << ": a wind-up, a strike and a recovery";
            cellsOfAllFacings.insert(strike.cellsShown.begin(), strike.cellsShown.end());
            if (!strike.rangeOpened) {
                continue;
            }
            EXPECT_GT(strike.secondsUntilOpen, 0.05f) << where << ": the wind-up comes before the hit";
            const float along = strike.along(facing.direction);
            const float depth = strike.depth(facing.direction);
            // The box starts in front of the centre but inside the body's edge, so that a target pressed
            // against the monster is covered, and reaches well past that edge.
            EXPECT_GT(along - depth / 2, 0.0f) << where;
            EXPECT_LT(along - depth / 2, kZombieBodyReach) << where;
            EXPECT_GE(along + depth / 2, kZombieBodyReach + 0.4f) << where;
            EXPECT_LT(std::fabs(strike.across(facing.direction)), 0.1f) << where;
            EXPECT_GE(strike.width(facing.direction), 0.6f) << where;
        }
        EXPECT_EQ(cellsOfAllFacings.size(), 16u) << monster.path << ": four frames for each facing";
    }
    EXPECT_FALSE(HasWarnings());
}

TEST_F(MonsterAssets, PropSheetsHaveTheCellsTheCreaturesCut) {
    struct Sheet {
        const char* path;
        int cells;
    };
    // A sprite made from a whole texture shows every cell of it, so single props are one cell.
    const Sheet sheets[] = {
        {"Textures/destroyable_stone", 4}, {"Textures/chest", 1}, {"Textures/monster_spawner", 1},
        {"Textures/chest_spawner", 1},     {"Textures/spawn", 1},
    };
    for (const Sheet& sheet : sheets) {
        auto texture = engine::Resources::Load<engine::Texture>(sheet.path);
        ASSERT_TRUE(texture) << sheet.path;
        EXPECT_EQ(texture->width(), 16 * sheet.cells) << sheet.path;
        EXPECT_EQ(texture->height(), 16) << sheet.path;
    }
    auto stone = engine::Resources::Load<engine::Texture>("Textures/destroyable_stone");
    ASSERT_TRUE(stone);
    // Each stage shows more damage: its pixels differ from the stage before.
    for (int stage = 1; stage < 4; ++stage) {
        int changed = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                changed += stone->PixelFromBottom(stage * 16 + x, y) !=
                           stone->PixelFromBottom((stage - 1) * 16 + x, y);
            }
        }
        EXPECT_GE(changed, 3) << "stage " << stage;
    }
    EXPECT_FALSE(HasWarnings());
}

TEST_F(MonsterAssets, NextWaveCallIsShortAudibleAndRises) {
    auto clip = engine::Resources::Load<engine::AudioClip>("Sounds/next_wave");
    ASSERT_TRUE(clip);
    EXPECT_GT(clip->length(), 0.3);
    EXPECT_LE(clip->length(), 1.2);
    EXPECT_GT(testing::PeakOf(*clip), 3000);
    const std::vector<int16_t>& samples = clip->samples();
    // Pitch read as rising edges per sample, early in the call and on the held note.
    auto risingEdges = [&samples](size_t from, size_t to) {
        int edges = 0;
        for (size_t i = from + 1; i < to; ++i) {
            edges += samples[i - 1] < 0 && samples[i] >= 0;
        }
        return edges;
    };
    size_t quarter = samples.size() / 4;
    EXPECT_GT(risingEdges(2 * quarter, 3 * quarter), risingEdges(0, quarter));
    EXPECT_FALSE(HasWarnings());
}

} // namespace
} // namespace quorvale
