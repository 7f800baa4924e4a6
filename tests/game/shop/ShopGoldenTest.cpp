/*
 * Renders the shop and the video offer in software and compares the pictures with stored ones.
 * Each test first steps the scene to the state it wants, because MatchesGolden saves whatever was
 * drawn last.
 */
#include "ShopSceneFixture.h"
#include "support/GoldenImage.h"

#include "engine/render/backend_sdl_renderers.h"
#include "game/scenes/ShopScene.h"
#include "game/shop/ShareButton.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace quorvale {
namespace {

namespace fs = std::filesystem;

const fs::path kGoldenDir = fs::path(QUORVALE_SOURCE_DIR) / "tests/game/shop/golden";
constexpr engine::Vec2 kScreen{1280, 720};

class ShopGolden : public ShopSceneFixture {
protected:
    // Long frames: every frame is drawn in software, and the pictures need no smooth motion.
    ShopGolden() : ShopSceneFixture(kScreen, std::make_unique<engine::SdlSoftwareRenderer>(kScreen)) {
        // With this, StepSeconds(1.0f) draws 10 frames instead of 60.
        frameSeconds_ = 0.1f;
    }

    ::testing::AssertionResult MatchesGolden(const std::string& name) {
        // A returned result, unlike an ASSERT in here, carries its message to the caller's
        // EXPECT_TRUE, and the test goes on to its next picture.
        const fs::path shot = testing::TemporaryScreenshotPath(name);
        if (!app_.renderer().SaveScreenshot(shot.string())) {
            return ::testing::AssertionFailure() << "no screenshot";
        }
        return testing::MatchesGoldenImage(shot, kGoldenDir / (name + ".png"));
    }
};

TEST_F(ShopGolden, BeforeAndAfterSharing) {
    UserData::Get().SaveCoins(500);
    Open(kShopSceneName);
    StepSeconds(1.0f);
    EXPECT_TRUE(MatchesGolden("shop_before_sharing"));
    Tap("ShareButton");
    // Half a second past the delay, five frames here, so the payment comes before the picture.
    StepSeconds(ShareButton::REWARD_DELAY_SECONDS + 0.5f);
    EXPECT_TRUE(MatchesGolden("shop_after_sharing"));
}

TEST_F(ShopGolden, TheVideoOffer) {
    OpenOffer();
    ads_->CompleteInitialization();
    ads_->ad().FinishLoading();
    Step(2);
    EXPECT_TRUE(MatchesGolden("video_offer"));
}

} // namespace
} // namespace quorvale
