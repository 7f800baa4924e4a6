/*
 * Steps the splash scene frame by frame and checks when each logo is visible, what the version
 * label says and when the menu takes over. The checks share one running clock, so their order and
 * the stepped times belong together: 0.9 + 0.9 + 1.0 = 2.8 s.
 */
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/ui/UiGroup.h"
#include "game/menu/MenuSceneFixture.h"
#include "game/menu/SplashManager.h"
#include "game/scenes/SplashScene.h"

#include <gtest/gtest.h>

namespace quorvale {
namespace {

class SplashTest : public MenuSceneFixture {
protected:
    float AlphaOf(const char* logo) {
        // Clamping lets the tests compare with exactly 0 and 1 even if a fade runs past either
        // end.
        return std::clamp(Find(logo)->GetComponent<engine::UiGroup>()->alpha(), 0.0f, 1.0f);
    }
};

TEST(SplashVersion, ReadsAsABeta) {
    EXPECT_EQ(SplashManager::VersionLabel("1.2.0"), "1.2.0 BETA");
}

TEST_F(SplashTest, ShowsTheLogosInTurnAndOpensTheMenuAfterAbout4Point7Seconds) {
    Open(kSplashSceneName);
    EXPECT_EQ(TextOf(SplashManager::VERSION_TEXT_OBJECT_NAME), engine::Device::appVersion() + " BETA");
    StepSeconds(0.9f);
    EXPECT_EQ(AlphaOf("Logo1"), 1.0f);
    EXPECT_EQ(AlphaOf("Logo2"), 0.0f);
    StepSeconds(0.9f);
    EXPECT_EQ(AlphaOf("Logo1"), 0.0f) << "gone by 1.8 s";
    EXPECT_EQ(AlphaOf("Logo2"), 0.0f) << "not yet at 1.8 s";
    StepSeconds(1.0f);
    EXPECT_EQ(AlphaOf("Logo2"), 1.0f) << "in by 2.8 s";
    double menuAt = 0.0;
    const double start = engine::Time::unscaledTime();
    // The remaining 1.9 s take about 114 frames; the limit of 200 makes a stuck splash fail
    // instead of looping forever.
    for (int frame = 0; frame < 200 && SceneName() == kSplashSceneName; ++frame) {
        Step();
        menuAt = engine::Time::unscaledTime();
    }
    EXPECT_EQ(SceneName(), kMenuSceneName);
    // 2.8 s had passed when the loop began; the load finishes at the start of the next frame.
    EXPECT_NEAR(menuAt - start + 2.8, 4.7 + kFrame, 2 * kFrame);
}

} // namespace
} // namespace quorvale
