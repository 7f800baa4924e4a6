/*
 * Lays out the game's scenes and dialogs without drawing them, at several screen sizes and in two
 * languages, and reports labels that do not fit. The single test goes from splash to menu, shop
 * and round, with an empty balance first and very large values later. The Walk helpers bring up
 * one state at a time, let it settle and hand the active scene to a shared check, which gathers
 * faults until the test turns them into failures at the end. WalkBuyDialogs relies on the menu
 * that WalkMenu has opened.
 */
#include "engine/app/Application.h"
#include "engine/app/Backends.h"
#include "engine/app/LaunchOptions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/SnapCarousel.h"
#include "game/core/Features.h"
#include "game/creatures/player/PlayerCreature.h"
#include "game/level/LevelManager.h"
#include "game/menu/BuyDialogController.h"
#include "game/menu/DialogController.h"
#include "game/menu/HeroCardController.h"
#include "game/menu/MapCardController.h"
#include "game/menu/MenuDialogsController.h"
#include "game/menu/MenuManager.h"
#include "game/menu/OkayDialogController.h"
#include "game/menu/Quests.h"
#include "game/menu/UpgradeCardController.h"
#include "game/persistence/UserData.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/ShopScene.h"
#include "game/scenes/SplashScene.h"
#include "game/shop/AdsManager.h"
#include "game/shop/ShopDialogsController.h"
#include "game/ui/common/Loc.h"
#include "game/ui/level/OverlayTextsManager.h"
#include "support/TemporaryDirectory.h"
#include "support/TextFit.h"

#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <optional>
#include <string>

namespace quorvale {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Used both as the saved balance and as coins picked up in the round, so the menu and the round's
// interface have to hold wide numbers.
constexpr int kMostCoins = 10'000'000;

// The name becomes the suffix of the test's name, where GoogleTest takes only letters, digits and
// underscores, hence en_4_3 for a 4:3 screen.
struct Screen {
    const char* name;
    engine::Vec2 size;
    const char* language;
};

// Every label of every scene and of every dialog that can open there, with the longest values the
// game shows, must fit where it is drawn.
class TextsFit : public ::testing::TestWithParam<Screen> {
protected:
    TextsFit()
        : app_(std::make_unique<engine::NullPlatform>(GetParam().size),
               std::make_unique<engine::NullRenderer>()),
          check_(GetParam().size) {
        previousLanguage_ = engine::LaunchOptions::Current().language;
        engine::LaunchOptions::Current().language = GetParam().language;
        Features::SetActive(Features::RELEASE);
        // The directory has to be set before Load, so that the player's data comes from this
        // test's own folder.
        engine::LaunchOptions::Current().dataDirectory = dataDirectory_.path().string();
        UserData::Get().Load();
        // A static counter outlives the fixture, so it goes back to zero to give each screen the
        // same starting point.
        MenuManager::sceneOpenedCountDuringThisSession = 0;
        RegisterGameScenes(app_.scenes());
    }
    ~TextsFit() override {
        // The launch options outlive the fixture while dataDirectory_ does not, so the path to it
        // must not stay behind.
        engine::LaunchOptions::Current().dataDirectory.reset();
        engine::LaunchOptions::Current().language = previousLanguage_;
        Features::SetActive(Features::RELEASE);
    }

    void Open(const char* scene) {
        ASSERT_TRUE(app_.scenes().LoadImmediate(scene));
        Step(2);
    }
    void Step(int frames = 1) { app_.Step(frames, kFrame); }
    void Walk(const std::string& where) {
        // 40 frames of 1/60 s give about 0.67 s for a dialog or carousel to settle before its
        // labels are measured.
        Step(40);
        check_.Walk(app_.scenes().active(), where);
    }
    // Collects the components before anything is done with them, so callers can show, hide and
    // click while they go through the result. The order is that of the roots and their children,
    // which WalkBuyDialogs uses to count carousel positions.
    template <class T> std::vector<T*> All() {
        std::vector<T*> found;
        for (engine::Transform* root : app_.scenes().active().roots()) {
            for (T* component : root->gameObject().GetComponentsInChildren<T>(true)) {
                found.push_back(component);
            }
        }
        return found;
    }
    // Opens each dialog that needs nothing but a Show, one at a time.
    void WalkPlainDialogs(const std::string& where) {
        for (DialogController* dialog : All<DialogController>()) {
            // These two kinds need content first: a buy dialog is filled by a card's click, an
            // okay dialog by the title and message given to Show. They have walks of their own.
            if (dynamic_cast<BuyDialogController*>(dialog) != nullptr ||
                dynamic_cast<OkayDialogController*>(dialog) != nullptr) {
                continue;
            }
            dialog->Show();
            Walk(where + ", " + dialog->gameObject().name());
            dialog->Hide();
        }
    }
    void WalkOkayDialog(OkayDialogController& dialog, const char* titleKey, const std::string& message,
                        const std::string& where) {
        dialog.Show(Loc::Get(titleKey), message);
        Walk(where);
        dialog.Hide();
    }
    static std::string MostCoinsMessage() {
        std::string message = Loc::Get("shop_text_success_message");
        // The 3 is the length of "{0}". A translation without that placeholder makes find return
        // npos, and replace then throws std::out_of_range.
        message.replace(message.find("{0}"), 3, Loc::FormatNumber(AdsManager::REWARD_LARGE, 0));
        return message;
    }
    // Every buy dialog a card opens: the offer, and the way to the shop when the coins do not reach.
    void WalkBuyDialogs(const std::string& where) {
        MenuDialogsController& dialogs = *MenuDialogsController::Get();
        auto walkCard = [&](auto& card, const std::string& name) {
            card.OnCardClicked();
            Step(2);
            BuyDialogController& buy = *dialogs.buyDialog.get();
            // A click need not open the buy dialog; such a card has nothing to measure here.
            if (!buy.gameObject().activeSelf()) {
                return;
            }
            Walk(where + ", buy " + name);
            // Runs the button's listeners directly, without pointer input, and the scene is then
            // measured again as the click left it. Hide closes the dialog before the next card is
            // clicked.
            buy.buyButton.get()->onClick.Invoke();
            Walk(where + ", buy " + name + " without the coins");
            buy.Hide();
        };
        MenuManager& menu = *MenuManager::Get();
        // A card's index among its kind is its carousel's index.
        int index = 0;
        for (HeroCardController* card : All<HeroCardController>()) {
            menu.SwitchToSection(MenuSection::HERO);
            menu.heroSectionCarousel.get()->ScrollTo(index++, false);
            Step(2);
            walkCard(*card, card->gameObject().name());
            // The upgrade cards are clicked again under each hero, and the label carries both
            // names so that a fault tells which pairing caused it.
            for (UpgradeCardController* upgrade : All<UpgradeCardController>()) {
                walkCard(*upgrade, card->gameObject().name() + " " + upgrade->gameObject().name());
            }
        }
        menu.SwitchToSection(MenuSection::MAP);
        // The maps have a carousel of their own, so counting starts again at zero.
        index = 0;
        for (MapCardController* card : All<MapCardController>()) {
            menu.mapSectionCarousel.get()->ScrollTo(index++, false);
            Step(2);
            walkCard(*card, card->gameObject().name());
        }
    }

    void WalkMenu(const std::string& where) {
        Open(kMenuSceneName);
        MenuManager& menu = *MenuManager::Get();
        Walk(where + ", maps");
        for (int hero = 0; hero < kHeroIdCount; ++hero) {
            menu.SwitchToSection(MenuSection::HERO);
            menu.heroSectionCarousel.get()->ScrollTo(hero, false);
            Walk(where + ", hero " + std::to_string(hero));
        }
        // The loop above leaves the hero section open; the dialogs are walked over the map
        // section, which is also where the menu is left for the caller.
        menu.SwitchToSection(MenuSection::MAP);
        WalkPlainDialogs(where);
        OkayDialogController& okay = *MenuDialogsController::Get()->okayDialog.get();
        WalkOkayDialog(okay, "menu_text_welcome", Loc::Get("menu_text_welcome_message"), where + ", welcome");
        WalkOkayDialog(okay, "shop_text_success", MostCoinsMessage(), where + ", reward");
    }

    // Declared before app_, so the folder exists before the application is built and is destroyed
    // after it.
    testing::TemporaryDirectory dataDirectory_;
    engine::Application app_;
    testing::TextFitCheck check_;
    std::optional<std::string> previousLanguage_;
};

TEST_P(TextsFit, EveryLabelOfEverySceneAndDialog) {
    UserData& data = UserData::Get();
    data.SaveFirstStart(false);
    data.SaveLynx(true);
    Open(kSplashSceneName);
    Walk("splash");

    // A new player: everything locked, no coins, every price still to pay.
    data.SaveCoins(0);
    WalkMenu("no coins");
    WalkBuyDialogs("no coins");
    Open(kShopSceneName);
    Walk("shop");
    WalkOkayDialog(*ShopDialogsController::Get()->okayDialog.get(), "shop_text_success", MostCoinsMessage(),
                   "shop reward");

    // A long-time player: the most coins, the highest scores, the last score milestone nearly reached.
    data.SaveCoins(kMostCoins);
    // INT_MAX is 2147483647 with a 32-bit int, ten digits before any grouping, the widest positive
    // score the type can hold.
    for (int map = 0; map < kMapIdCount; ++map) {
        data.SaveMapHighscore(static_cast<MapId>(map), INT_MAX);
    }
    WalkMenu("most coins");
    WalkBuyDialogs("most coins");
    // One point below the last entry of the milestones: were that 100, the highscore would be 99.
    // The menu is opened again afterwards, so the quests dialog is shown by a scene that started
    // with this score.
    data.SaveMapHighscore(data.selectedMap, *std::rbegin(Quests::SCORE_MILESTONES) - 1);
    Open(kMenuSceneName);
    MenuDialogsController::Get()->ShowQuestsDialog();
    Walk("quests near the last milestone");

    Open(kLevelSceneName);
    LevelManager& level = *LevelManager::Get();
    level.score = INT_MAX;
    level.player.get()->inventory.IncreaseCoins(kMostCoins);
    OverlayTextsManager::Get()->DisplayText(Loc::Get("generic_wave") + " 999");
    Walk("round");
    level.PauseGame();
    Walk("pause");
    // The round continues first, so that the game over is reached from a running round and not
    // from the pause.
    level.ContinueGame();
    level.OnGameOver();
    // 90 frames are 1.5 s, and Walk adds its own 40, so the labels are measured about 2.2 s after
    // the game ended.
    Step(90);
    Walk("game over");

    // Without this a walk that found no labels would pass, since it would have no faults to report
    // either.
    EXPECT_GT(check_.labelsChecked(), 60);
    // Each fault becomes a failure of its own that does not stop the test, so one run lists them
    // all.
    for (const std::string& fault : check_.faults()) {
        ADD_FAILURE() << fault;
    }
}

// Three screen shapes, from 4:3 to a phone of about 2.17:1, each in English and German, make six
// runs.
INSTANTIATE_TEST_SUITE_P(
    Screens, TextsFit,
    ::testing::Values(Screen{"en_4_3", {1024, 768}, "en"}, Screen{"de_4_3", {1024, 768}, "de"},
                      Screen{"en_16_9", {1280, 720}, "en"}, Screen{"de_16_9", {1280, 720}, "de"},
                      Screen{"en_phone", {2340, 1080}, "en"}, Screen{"de_phone", {2340, 1080}, "de"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quorvale
