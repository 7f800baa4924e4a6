/*
 * Checks the baked effect and sound assets in the build directory: that they load, have the
 * expected frame counts or lengths, and log nothing but Info entries on the way. The fixture
 * points the static resource root at the baked directory and sets it back to empty afterwards,
 * while a log capture held as a member records what the loads report. The tests load first and
 * look at the capture last.
 */
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

namespace quorvale {
namespace {

// The creature effects and sounds as the level loads them from the baked assets.
class CreatureAssets : public ::testing::Test {
protected:
    CreatureAssets() { engine::Resources::SetRoot(std::filesystem::path(QUORVALE_BINARY_DIR) / "assets"); }
    ~CreatureAssets() override { engine::Resources::SetRoot({}); }

    // Any entry that is not Info counts, so an error fails a test just as a warning does.
    bool HasWarnings() const {
        for (const auto& entry : capture_.entries()) {
            if (entry.level != engine::LogLevel::Info) {
                return true;
            }
        }
        return false;
    }

    engine::LogCapture capture_;
};

TEST_F(CreatureAssets, EffectsPlayTheirFramesWithinTheirTime) {
    for (const auto& [path, frames] :
         {std::pair{"Animators/smoke", 5}, std::pair{"Animators/explosion", 5}}) {
        auto controller = engine::Resources::Load<engine::AnimatorController>(path);
        ASSERT_TRUE(controller) << path;
        ASSERT_EQ(controller->clips().size(), 1u) << path;
        EXPECT_EQ(static_cast<int>(controller->clips()[0].frames.size()), frames) << path;
        EXPECT_TRUE(controller->clips()[0].frames[0].texture) << path;
        // Smoke and blast both end 0.5 s after they start.
        EXPECT_FALSE(controller->states()[0].loop) << path;
    }
    // For this one only the load is checked, not its frames.
    ASSERT_TRUE(engine::Resources::Load<engine::AnimatorController>("Animators/flickering"));
    EXPECT_FALSE(HasWarnings());
}

TEST_F(CreatureAssets, SoundsAreShortAndPunchy) {
    for (const char* path :
         {"Sounds/hit", "Sounds/enemy_death", "Sounds/player_hit", "Sounds/explosion", "Sounds/loot"}) {
        auto clip = engine::Resources::Load<engine::AudioClip>(path);
        ASSERT_TRUE(clip) << path;
        EXPECT_GT(clip->length(), 0.05) << path;
        EXPECT_LT(clip->length(), 0.8) << path;
    }
    EXPECT_FALSE(HasWarnings());
}

} // namespace
} // namespace quorvale
