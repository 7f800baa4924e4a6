#include "ShopSceneFixture.h"
#include "support/GoldenImage.h"

#include "engine/render/Camera.h"
#include "engine/render/backend_sdl_renderers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/scenes/AppSettings.h"
#include "game/scenes/ShopLayout.h"
#include "game/scenes/ShopScene.h"
#include "game/shop/AdsManager.h"
#include "game/shop/ShareButton.h"
#include "game/ui/common/UiKit.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace quorvale {
namespace {

namespace fs = std::filesystem;

const fs::path kGoldenDir = fs::path(QUORVALE_SOURCE_DIR) / "tests/game/shop/golden";
constexpr engine::Vec2 kScreen{1280, 720};

class ShopGolden : public ShopSceneFixture {
protected:
    ShopGolden() : ShopSceneFixture(kScreen, std::make_unique<engine::SdlSoftwareRenderer>(kScreen)) {}

    ::testing::AssertionResult MatchesGolden(const std::string& name) {
        const fs::path shot =
            fs::path(::testing::TempDir()) / (name + "_" + std::to_string(getpid()) + ".png");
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
    StepSeconds(ShareButton::REWARD_DELAY_SECONDS + 0.5f);
    EXPECT_TRUE(MatchesGolden("shop_after_sharing"));
}

TEST_F(ShopGolden, TheVideoOffer) {
    app_.scenes().Register("Offer", [](engine::Scene& scene) {
        scene.CreateGameObject(AdsManager::OBJECT_NAME)
            .AddComponent<AdsManager>(
                AdsManager::AdUnitIds{AppSettings::kRewardedAdIdAndroid, AppSettings::kRewardedAdIdIos});
        scene.CreateGameObject("Main Camera").AddComponent<engine::Camera>();
        auto& canvas = scene.CreateGameObject("Canvas").AddComponent<engine::Canvas>();
        ui::Filled(canvas.transform(), "Backdrop").gameObject().AddComponent<engine::Image>(palette::kIndigo);
        AddVideoOffer(canvas.transform(), {0.5f, 0.5f}, {});
    });
    Open("Offer");
    AdsManager::LoadInBackground();
    ads_->CompleteInitialization();
    ads_->ad().FinishLoading();
    Step(2);
    EXPECT_TRUE(MatchesGolden("video_offer"));
}

} // namespace
} // namespace quorvale
