#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/level/LevelManager.h"
#include "game/survival/SurvivalModeManager.h"
#include "support/LongSurvivalRound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace quorvale::testing {
namespace {

// Twenty waves' worth of game time: a wave of w monsters takes about its release time and the
// walk across the map, a minute at most for the first twenty.
TEST(SurvivalRound, TwentyWavesWorthOfFramesOnGrasslandPassWithoutAWarningAndWithBoundedObjects) {
    engine::LogCapture capture;
    LongSurvivalRound round(5);
    ASSERT_TRUE(round.level().survivalModeManager);
    size_t mostObjects = 0;
    for (int frame = 0; frame < LongSurvivalRound::FRAMES; ++frame) {
        round.Step();
        mostObjects = std::max(mostObjects, round.scene().AllObjects().size());
    }
    const SurvivalModeManager& waves = round.waves();
    EXPECT_GE(waves.currentWave, 18) << "waves came, were cleared and grew";
    EXPECT_GE(round.level().score, 1000 + 2000) << "every cleared wave paid its bonus";
    EXPECT_LT(mostObjects, 3000u);
    for (const auto& entry : capture.entries()) {
        EXPECT_LT(entry.level, engine::LogLevel::Warning) << entry.message;
    }
    std::printf("%d frames of 0.05 s: wave %d, score %d, at most %zu objects\n", LongSurvivalRound::FRAMES,
                waves.currentWave, round.level().score, mostObjects);
}

} // namespace
} // namespace quorvale::testing
