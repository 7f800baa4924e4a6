/*
 * Plays through the shop's share reward with a recorded shell in place of real links and
 * clipboard. A tap on the share button opens a mail link, copies the invitation and stores the
 * share at once, while the coins follow after a delay. The tests tap, let time pass, leave or
 * reload the data, and then check that the balance grew once and whether the dialog and the share
 * card are showing.
 */
#include "ShopSceneFixture.h"

#include "engine/ui/Text.h"
#include "game/menu/OkayDialogController.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/ShopScene.h"
#include "game/shop/ShareButton.h"
#include "game/shop/ShopDialogsController.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvale {
namespace {

class ShareButtonTest : public ShopSceneFixture {
protected:
    std::string CoinsText() { return Find("CoinsText")->GetComponent<engine::Text>()->text(); }
    // Null stands for a missing dialog as well as a hidden one. DialogMessage dereferences the
    // result, so the tests assert that a dialog is open before they read its text.
    OkayDialogController* OpenDialog() {
        OkayDialogController* dialog = ShopDialogsController::Get()->okayDialog.get();
        return dialog != nullptr && dialog->gameObject().activeInHierarchy() ? dialog : nullptr;
    }
    std::string DialogMessage() { return OpenDialog()->messageText.get()->text(); }
    // A later start of the app: the store is read again.
    void Restart() { UserData::Get().Load(); }
};

TEST_F(ShareButtonTest, ASecondTapWithinTheWaitOpensNoSecondSheetAndPaysOnce) {
    UserData::Get().SaveCoins(500);
    Open(kShopSceneName);
    ASSERT_TRUE(Shown("ShareCard"));
    Tap("ShareButton");
    Tap("ShareButton");
    ASSERT_EQ(shell_.urls.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(shell_.urls[0].rfind("mailto:", 0), 0u);
    ASSERT_EQ(shell_.clipboard.size(), 1u);
    EXPECT_EQ(shell_.clipboard[0],
              "Do you already know the new survival game called Quorvale?\nDownload here: "
              "https://quorvale.example.org/get");
    EXPECT_TRUE(UserData::Get().shared) << "stored at once";

    // Stops 0.2 s short of the delay, where nothing may be paid yet; the 0.4 s below lead to 0.2 s
    // past it, and 500 plus 1,000 coins make 1,500.
    StepSeconds(ShareButton::REWARD_DELAY_SECONDS - 0.2f);
    EXPECT_EQ(UserData::Get().coins, 500);
    EXPECT_EQ(OpenDialog(), nullptr);
    StepSeconds(0.4f);
    EXPECT_EQ(UserData::Get().coins, 1500);
    EXPECT_EQ(CoinsText(), "1,500");
    ASSERT_NE(OpenDialog(), nullptr);
    EXPECT_EQ(DialogMessage(), "Congratulations,\nyou have just received 1,000 coins!");
    EXPECT_FALSE(Shown("ShareCard"));
    // Another full delay passes, so a second payment set off by the second tap would show up here.
    StepSeconds(ShareButton::REWARD_DELAY_SECONDS);
    EXPECT_EQ(UserData::Get().coins, 1500);
}

TEST_F(ShareButtonTest, WithoutAMailProgramTheLinkIsShownAndTheInvitationWaitsOnTheClipboard) {
    shell_.opensLinks = false;
    Open(kShopSceneName);
    Tap("ShareButton");
    ASSERT_NE(OpenDialog(), nullptr);
    EXPECT_EQ(DialogMessage(), "No mail program could be opened.\nThe invitation is on your clipboard:\n"
                               "quorvale.example.org/get");
    ASSERT_EQ(shell_.clipboard.size(), 1u);
    EXPECT_NE(shell_.clipboard[0].find("https://quorvale.example.org/get"), std::string::npos);
}

TEST_F(ShareButtonTest, EscapeClosesTheMessageAndThenLeavesTheShop) {
    shell_.opensLinks = false;
    Open(kShopSceneName);
    Tap("ShareButton");
    ASSERT_NE(OpenDialog(), nullptr);
    // Press and release get a frame each, so that the next call counts as a new press and not as a
    // key still held.
    auto escape = [this] {
        engine::Input::Inject(engine::InputEvent::KeyDownEvent(engine::Key::Escape));
        Step();
        engine::Input::Inject(engine::InputEvent::KeyUpEvent(engine::Key::Escape));
        Step();
    };
    escape();
    EXPECT_EQ(OpenDialog(), nullptr);
    EXPECT_EQ(app_.scenes().active().name(), kShopSceneName);
    escape();
    StepSeconds(1.0f);
    EXPECT_EQ(app_.scenes().active().name(), kMenuSceneName);
    EXPECT_FALSE(app_.quitRequested());
}

TEST_F(ShareButtonTest, AfterTheRewardTheShopOpensWithoutTheShareCard) {
    Open(kShopSceneName);
    Tap("ShareButton");
    StepSeconds(ShareButton::REWARD_DELAY_SECONDS + 0.5f);
    // Read after the payment, so the comparison below holds whatever the reward amounts to.
    const int coins = UserData::Get().coins;
    Restart();
    Open(kShopSceneName);
    EXPECT_FALSE(Shown("ShareCard"));
    EXPECT_EQ(OpenDialog(), nullptr);
    EXPECT_EQ(UserData::Get().coins, coins);
}

TEST_F(ShareButtonTest, LeavingWithinTheWaitStillPaysOnceWithoutADialog) {
    UserData::Get().SaveCoins(500);
    Open(kShopSceneName);
    Tap("ShareButton");
    StepSeconds(1.0f);
    Tap("BackButton");
    StepSeconds(1.0f);
    ASSERT_NE(Find("MenuManager"), nullptr) << "back in the menu";
    EXPECT_EQ(UserData::Get().coins, 1500);
    // Waits out the full delay in the menu and then opens the shop again, the two places where a
    // second payment could still come.
    StepSeconds(ShareButton::REWARD_DELAY_SECONDS);
    Open(kShopSceneName);
    EXPECT_EQ(UserData::Get().coins, 1500);
    EXPECT_FALSE(Shown("ShareCard"));
}

TEST_F(ShareButtonTest, ARewardOwedWhenTheAppEndedIsPaidWithItsDialogAtTheNextShopOpening) {
    UserData::Get().SaveCoins(500);
    // What the tap stores before the app is killed inside the wait.
    UserData::Get().StartShareReward();
    Restart();
    Open(kShopSceneName);
    Step();
    EXPECT_EQ(UserData::Get().coins, 1500);
    ASSERT_NE(OpenDialog(), nullptr);
    EXPECT_FALSE(Shown("ShareCard"));
    // The first opening settled the debt, so this one must neither pay nor show the dialog again.
    Open(kShopSceneName);
    Step();
    EXPECT_EQ(UserData::Get().coins, 1500);
    EXPECT_EQ(OpenDialog(), nullptr);
}

} // namespace
} // namespace quorvale
