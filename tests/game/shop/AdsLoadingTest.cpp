/*
 * Checks that the ads service is initialized at the first menu and not again on later visits: each
 * case opens the menu, follows its own list of scenes and expects the call count to stay at one.
 */
#include "ShopSceneFixture.h"

#include "game/menu/MenuManager.h"
#include "game/scenes/LevelScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvale {
namespace {

class AdsLoading : public ShopSceneFixture, public ::testing::WithParamInterface<std::vector<const char*>> {
protected:
    // The flag is static and would carry over from an earlier test, so clearing it makes each case
    // begin like a new process.
    AdsLoading() { MenuManager::loadingAdsInBackground = false; }
};

TEST_P(AdsLoading, StartsAtTheFirstMenuOfTheProcessOnly) {
    Open("Menu");
    EXPECT_EQ(ads_->initializeCalls(), 1);
    for (const char* scene : GetParam()) {
        Open(scene);
    }
    EXPECT_EQ(ads_->initializeCalls(), 1);
}

INSTANTIATE_TEST_SUITE_P(WaysBackToTheMenu, AdsLoading,
                         ::testing::Values(std::vector<const char*>{"Menu"},
                                           std::vector<const char*>{"Shop", "Menu"},
                                           std::vector<const char*>{kLevelSceneName, "Menu", "Shop", "Menu"}),
                         [](const auto& info) {
                             // Joins the scene names, so the list Shop, Menu gives the test name
                             // ShopMenu.
                             std::string name;
                             for (const char* scene : info.param) {
                                 name += scene;
                             }
                             return name;
                         });

} // namespace
} // namespace quorvale
