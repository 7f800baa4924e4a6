#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

namespace quorvale {
namespace {

using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::Vec2;

// The hero, coin and bomb animators as the level loads them from the baked assets.
class HeroAndItemAnimators : public ::testing::Test {
protected:
    HeroAndItemAnimators() {
        engine::Resources::SetRoot(std::filesystem::path(QUORVALE_BINARY_DIR) / "assets");
    }
    ~HeroAndItemAnimators() override { engine::Resources::SetRoot({}); }

    static std::shared_ptr<AnimatorController> Load(const std::string& path) {
        return engine::Resources::Load<AnimatorController>(path);
    }

    bool HasWarnings() const {
        return std::any_of(capture_.entries().begin(), capture_.entries().end(),
                           [](const auto& entry) { return entry.level != engine::LogLevel::Info; });
    }

    engine::LogCapture capture_;
};

struct HeroCase {
    const char* path;
    bool melee;
};

const HeroCase kHeroes[] = {
    {"Animators/ormund_hero", true}, {"Animators/ormund_lynx_hero", true}, {"Animators/skye_hero", true},
    {"Animators/tom_hero", true},    {"Animators/shadow_hero", false},     {"Animators/leon_hero", false},
};

struct Facing {
    const char* name;
    Vec2 direction;
};

const Facing kFacings[] = {{"down", {0, -1}}, {"up", {0, 1}}, {"left", {-1, 0}}, {"right", {1, 0}}};

TEST_F(HeroAndItemAnimators, HeroesOfferWhatThePlayerDrives) {
    const std::pair<const char*, AnimatorParameterType> parameters[] = {
        {"lastXVelocity", AnimatorParameterType::Float},
        {"lastYVelocity", AnimatorParameterType::Float},
        {"isMoving", AnimatorParameterType::Bool},
        {"attack", AnimatorParameterType::Trigger},
    };
    for (const HeroCase& hero : kHeroes) {
        auto controller = Load(hero.path);
        ASSERT_TRUE(controller) << hero.path;
        for (const auto& [name, type] : parameters) {
            int index = controller->FindParameter(name);
            ASSERT_GE(index, 0) << hero.path << " " << name;
            EXPECT_EQ(controller->parameters()[static_cast<size_t>(index)].type, type)
                << hero.path << " " << name;
        }
        for (const engine::AnimationClip& clip : controller->clips()) {
            ASSERT_FALSE(clip.frames.empty()) << hero.path << " " << clip.name;
            EXPECT_TRUE(clip.frames[0].texture) << hero.path << " " << clip.name;
        }
    }
    EXPECT_FALSE(HasWarnings());
}

// A hero with the player's sword range child, facing one way, swinging once in 1/100 s frames.
struct Swing {
    bool tagged = false;
    bool rangeOpened = false;
    bool rangeClosedAfter = false;
    float secondsTagged = 0;
    Vec2 size;
    Vec2 offset;
    bool backToIdle = false;
};

Swing SwingOnce(const std::shared_ptr<AnimatorController>& controller, Vec2 facing) {
    constexpr float kFrame = 0.01f;
    engine::testing::HeadlessApp app(kFrame);
    engine::GameObject& hero = app.scene().CreateGameObject("Hero");
    hero.AddComponent<engine::SpriteRenderer>();
    engine::GameObject& child = app.scene().CreateGameObject("PlayerSwordRange", &hero.transform());
    auto& range = child.AddComponent<engine::BoxCollider2D>();
    range.SetIsTrigger(true);
    range.SetSize({0, 0});
    range.SetEnabled(false);
    auto& animator = hero.AddComponent<engine::Animator>(controller);
    animator.SetFloat("lastXVelocity", facing.x);
    animator.SetFloat("lastYVelocity", facing.y);
    app.Step();
    // The player stands still during the swing, so the movement parameters fall to zero.
    animator.SetFloat("lastXVelocity", 0);
    animator.SetFloat("lastYVelocity", 0);
    animator.SetTrigger("attack");
    Swing swing;
    for (int frame = 0; frame < 200; ++frame) {
        app.Step();
        bool tagged = animator.CurrentStateHasTag("attack");
        if (tagged) {
            swing.tagged = true;
            swing.secondsTagged += kFrame;
        }
        if (range.enabled()) {
            swing.rangeOpened = true;
            swing.size = range.size();
            swing.offset = range.offset();
        }
        if (!tagged && swing.tagged) {
            swing.rangeClosedAfter = !range.enabled();
            swing.backToIdle = animator.currentStateName() == "idle";
            break;
        }
    }
    return swing;
}

TEST_F(HeroAndItemAnimators, MeleeSwingsOpenTheSwordRangeInFrontOfTheFacingAndCloseIt) {
    for (const HeroCase& hero : kHeroes) {
        auto controller = Load(hero.path);
        ASSERT_TRUE(controller) << hero.path;
        for (const Facing& facing : kFacings) {
            Swing swing = SwingOnce(controller, facing.direction);
            std::string where = std::string(hero.path) + " facing " + facing.name;
            ASSERT_TRUE(swing.tagged) << where;
            EXPECT_TRUE(swing.backToIdle) << where;
            EXPECT_TRUE(swing.rangeClosedAfter) << where;
            EXPECT_EQ(swing.rangeOpened, hero.melee) << where;
            if (!hero.melee) {
                EXPECT_GE(swing.secondsTagged, 0.24f) << where << ": a throw or cast is a short pose";
                EXPECT_LE(swing.secondsTagged, 0.36f) << where;
                continue;
            }
            EXPECT_LE(swing.secondsTagged, 0.4f) << where << ": a swing longer than the quickest cooldown";
            if (!swing.rangeOpened) {
                continue;
            }
            float along = swing.offset.x * facing.direction.x + swing.offset.y * facing.direction.y;
            float across = swing.offset.x * facing.direction.y - swing.offset.y * facing.direction.x;
            float depth = facing.direction.x != 0 ? swing.size.x : swing.size.y;
            float width = facing.direction.x != 0 ? swing.size.y : swing.size.x;
            float reach = along + depth / 2;
            EXPECT_GT(along - depth / 2, 0.0f) << where << ": the box starts in front of the hero";
            EXPECT_GE(reach, 0.6f) << where;
            EXPECT_LE(reach, 0.9f) << where;
            EXPECT_LT(std::fabs(across), 0.1f) << where;
            EXPECT_GE(width, 0.9f) << where << ": the swing covers the hero's breadth";
        }
    }
    EXPECT_FALSE(HasWarnings());
}

TEST_F(HeroAndItemAnimators, EachCoinTriggerShowsItsOwnLook) {
    auto controller = Load("Animators/coin_item");
    ASSERT_TRUE(controller);
    std::set<std::pair<int, int>> looks;
    for (int value = 1; value <= 7; ++value) {
        engine::testing::HeadlessApp app(0.01f);
        engine::GameObject& coin = app.scene().CreateGameObject("Coin");
        auto& renderer = coin.AddComponent<engine::SpriteRenderer>();
        auto& animator = coin.AddComponent<engine::Animator>(controller);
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
    ASSERT_GE(first.clip, 0);
    EXPECT_NEAR(controller->clips()[static_cast<size_t>(first.clip)].length, 1.5f, 1e-3f);
    for (const engine::AnimationClip& clip : controller->clips()) {
        for (const engine::PropertyTrack& track : clip.tracks) {
            EXPECT_NE(track.property, "color") << clip.name << ": the red and white flashing is the blast's";
        }
    }
    engine::testing::HeadlessApp app(0.05f);
    engine::GameObject& bomb = app.scene().CreateGameObject("Bomb");
    auto& renderer = bomb.AddComponent<engine::SpriteRenderer>();
    auto& animator = bomb.AddComponent<engine::Animator>(controller);
    app.Step(40);
    EXPECT_NE(animator.currentStateName(),
              controller->states()[static_cast<size_t>(controller->defaultState())].name)
        << "the fuse has burnt down after 2 s";
    EXPECT_TRUE(renderer.sprite().texture);
    EXPECT_FALSE(HasWarnings());
}

TEST_F(HeroAndItemAnimators, HeroAndItemSoundsAreShortAndAudible) {
    const std::pair<const char*, double> sounds[] = {
        {"Sounds/sword", 0.3},        {"Sounds/place", 0.3},        {"Sounds/heart_item", 0.5},
        {"Sounds/collect_item", 0.3}, {"Sounds/player_death", 1.0},
    };
    for (const auto& [path, longest] : sounds) {
        auto clip = engine::Resources::Load<engine::AudioClip>(path);
        ASSERT_TRUE(clip) << path;
        EXPECT_GT(clip->length(), 0.05) << path;
        EXPECT_LE(clip->length(), longest) << path;
        int peak = 0;
        for (int16_t sample : clip->samples()) {
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        }
        // A filter swept shut or a pitch slid out of hearing leaves a clip that plays nothing.
        EXPECT_GT(peak, 3000) << path;
    }
    EXPECT_FALSE(HasWarnings());
}

} // namespace
} // namespace quorvale
