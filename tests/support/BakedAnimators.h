#pragma once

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
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>

// The contract between the creature code and the baked creature assets: what the code drives and
// how a strike opens and closes the attack box.
namespace quorvale::testing {

// Reads the baked assets of the build and fails on any warning they cause.
class BakedAssetsTest : public ::testing::Test {
protected:
    BakedAssetsTest() { engine::Resources::SetRoot(std::filesystem::path(QUORVALE_BINARY_DIR) / "assets"); }
    ~BakedAssetsTest() override { engine::Resources::SetRoot({}); }

    bool HasWarnings() const {
        return std::any_of(capture_.entries().begin(), capture_.entries().end(),
                           [](const auto& entry) { return entry.level != engine::LogLevel::Info; });
    }

    engine::LogCapture capture_;
};

struct Facing {
    const char* name;
    engine::Vec2 direction;
};

inline const Facing kFacings[] = {{"down", {0, -1}}, {"up", {0, 1}}, {"left", {-1, 0}}, {"right", {1, 0}}};

// The parameters every creature sets on its animator.
inline void ExpectCreatureParameters(const engine::AnimatorController& controller, const std::string& path) {
    using engine::AnimatorParameterType;
    const std::pair<const char*, AnimatorParameterType> parameters[] = {
        {"lastXVelocity", AnimatorParameterType::Float},
        {"lastYVelocity", AnimatorParameterType::Float},
        {"isMoving", AnimatorParameterType::Bool},
        {"attack", AnimatorParameterType::Trigger},
    };
    for (const auto& [name, type] : parameters) {
        const int index = controller.FindParameter(name);
        ASSERT_GE(index, 0) << path << " " << name;
        EXPECT_EQ(controller.parameters()[static_cast<size_t>(index)].type, type) << path << " " << name;
    }
}

struct StrikeSetup {
    // The child whose box the attack clips drive.
    const char* rangeName;
    float animatorSpeed = 1.0f;
    // The player stands still while striking, so its movement parameters fall to zero.
    bool standStill = false;
};

// One strike of a creature facing one way, watched in 1/100 s frames.
struct Strike {
    bool tagged = false;
    bool rangeOpened = false;
    bool rangeClosedAfter = false;
    bool backToIdle = false;
    float secondsTagged = 0;
    float secondsUntilOpen = 0;
    engine::Vec2 size;
    engine::Vec2 offset;
    std::set<std::pair<int, int>> cellsShown;

    // The opened box measured along the facing and across it.
    float along(engine::Vec2 facing) const { return offset.x * facing.x + offset.y * facing.y; }
    float across(engine::Vec2 facing) const { return offset.x * facing.y - offset.y * facing.x; }
    float depth(engine::Vec2 facing) const { return facing.x != 0 ? size.x : size.y; }
    float width(engine::Vec2 facing) const { return facing.x != 0 ? size.y : size.x; }
};

inline Strike StrikeOnce(const std::shared_ptr<engine::AnimatorController>& controller, engine::Vec2 facing,
                         const StrikeSetup& setup) {
    constexpr float kFrame = 0.01f;
    engine::testing::HeadlessApp app(kFrame);
    engine::GameObject& creature = app.scene().CreateGameObject("Creature");
    auto& renderer = creature.AddComponent<engine::SpriteRenderer>();
    engine::GameObject& child = app.scene().CreateGameObject(setup.rangeName, &creature.transform());
    auto& range = child.AddComponent<engine::BoxCollider2D>();
    range.SetIsTrigger(true);
    range.SetSize({0, 0});
    range.SetEnabled(false);
    auto& animator = creature.AddComponent<engine::Animator>(controller);
    animator.SetSpeed(setup.animatorSpeed);
    animator.SetFloat("lastXVelocity", facing.x);
    animator.SetFloat("lastYVelocity", facing.y);
    app.Step();
    if (setup.standStill) {
        animator.SetFloat("lastXVelocity", 0);
        animator.SetFloat("lastYVelocity", 0);
    }
    animator.SetTrigger("attack");
    Strike strike;
    for (int frame = 0; frame < 300; ++frame) {
        app.Step();
        const bool tagged = animator.CurrentStateHasTag("attack");
        if (tagged) {
            strike.tagged = true;
            strike.secondsTagged += kFrame;
            strike.cellsShown.insert({renderer.sprite().rect.x, renderer.sprite().rect.y});
        }
        if (range.enabled()) {
            if (!strike.rangeOpened) {
                strike.secondsUntilOpen = strike.secondsTagged;
            }
            strike.rangeOpened = true;
            strike.size = range.size();
            strike.offset = range.offset();
        }
        if (!tagged && strike.tagged) {
            strike.rangeClosedAfter = !range.enabled();
            strike.backToIdle = animator.currentStateName() == "idle";
            break;
        }
    }
    return strike;
}

// The loudest sample: a filter swept shut or a pitch slid out of hearing leaves a silent clip.
inline int PeakOf(const engine::AudioClip& clip) {
    int peak = 0;
    for (int16_t sample : clip.samples()) {
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

} // namespace quorvale::testing
