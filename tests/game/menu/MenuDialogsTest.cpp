/*
 * Tests the dialogs laid over the menu, from rating and settings to imprint and licences, and the
 * lynx switch of the hero section. Controls are tapped by object name, and the result is compared
 * with what is shown and what is stored; where saving matters, the user data is loaded again
 * first. Opened links are collected in a list, and music is judged by its playing state and
 * volume. The text helpers of the licences dialog are tested alone, without a scene.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SnapCarousel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiGroup.h"
#include "game/core/Constants.h"
#include "game/menu/LicensesDialog.h"
#include "game/menu/MenuAssets.h"
#include "game/menu/MenuDialogsController.h"
#include "game/menu/MenuSceneFixture.h"
#include "game/menu/OrmundLynxToggle.h"
#include "game/menu/SettingsToggleController.h"
#include "game/scenes/AppSettings.h"
#include "game/ui/common/AudioSourceExtension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvale {
namespace {

class MenuDialogsTest : public MenuSceneFixture {
protected:
    MenuDialogsController& Dialogs() { return *MenuDialogsController::Get(); }
    engine::AudioSource& Music() { return *MenuAssets::Get()->menuMusicAudioSource.get(); }
    // The toggle sits on the row object itself, so one name serves both for tapping it and for
    // reading its state.
    engine::Toggle& SwitchOf(const char* row) { return *Find(row)->GetComponent<engine::Toggle>(); }
};

// One way through the two rating dialogs: the taps in order, then whether the player ends up as
// rated and whether the store was opened.
struct RatingCase {
    std::vector<const char*> taps;
    bool rated;
    bool storeOpened;
};

TEST_F(MenuDialogsTest, RatingAnswersStoreWhatTheyMean) {
    // A yes in the first dialog leads to the second. There yes and no both store the player as
    // rated, but only yes opens the store. Closing, answering later or tapping outside leaves the
    // player unrated.
    const RatingCase cases[] = {
        {{"YesButton", "YesButton"}, true, true}, {{"YesButton", "LaterButton"}, false, false},
        {{"YesButton", "NoButton"}, true, false}, {{"NoButton"}, true, false},
        {{"CloseButton"}, false, false},          {{"YesButton", "outside"}, false, false},
    };
    for (const RatingCase& c : cases) {
        // The cases share one fixture, so the stored answer and the collected links are reset for
        // each.
        UserData::Get().SaveRated(false);
        openedUrls.clear();
        OpenReturningPlayer();
        Dialogs().ShowRatingDialog1();
        Step();
        std::string answers;
        for (const char* tap : c.taps) {
            // The second dialog lies on top once it is open; outside is the screen's corner.
            const std::string name = tap;
            // Both dialogs have a YesButton and a NoButton, so the name alone would be ambiguous;
            // the button is looked up inside the dialog that is open.
            TapAt(name == "outside"
                      ? engine::Vec2{30, 30}
                      : CentreIn(Shown("RatingDialog2") ? "RatingDialog2" : "RatingDialog1", tap));
            answers += std::string(tap) + " ";
        }
        EXPECT_FALSE(Shown("RatingDialog1")) << answers;
        EXPECT_FALSE(Shown("RatingDialog2")) << answers;
        // Loading replaces the values in memory, so the check sees what was saved.
        UserData::Get().Load();
        EXPECT_EQ(UserData::Get().rated, c.rated) << answers;
        EXPECT_EQ(openedUrls,
                  c.storeOpened
                      ? std::vector<std::string>{std::string(Constants::GetPlatformSpecificAppUrl())}
                      : std::vector<std::string>{})
            << answers;
    }
}

TEST_F(MenuDialogsTest, SettingsSwitchesShowAndStoreTheSettings) {
    // Swapped controls are turned on first, so that both switches start on and each tap turns one
    // off.
    UserData::Get().SaveSwapControls(true);
    OpenReturningPlayer();
    Tap("SettingsButton");
    ASSERT_TRUE(Shown("SettingsDialog"));
    EXPECT_TRUE(SwitchOf("SoundsRow").isOn());
    EXPECT_TRUE(SwitchOf("LeftHandedRow").isOn());
    Tap("SoundsRow");
    Tap("LeftHandedRow");
    UserData::Get().Load();
    EXPECT_FALSE(UserData::Get().sounds);
    EXPECT_FALSE(UserData::Get().swapControls);
    EXPECT_FALSE(SwitchOf("SoundsRow").isOn());
}

TEST_F(MenuDialogsTest, MusicOffStopsAtOnceAndOnFadesIn) {
    OpenReturningPlayer();
    // Long enough for the fade-in to end: full volume is the starting point that makes the later
    // rise from silence visible.
    StepSeconds(2.5f);
    ASSERT_TRUE(Music().isPlaying());
    ASSERT_FLOAT_EQ(Music().volume(), AudioSourceExtension::MUSIC_VOLUME);
    Tap("SettingsButton");
    Tap("MusicRow");
    EXPECT_FALSE(Music().isPlaying()) << "off in the frame of the tap";
    EXPECT_FALSE(UserData::Get().music);
    Tap("MusicRow");
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_LT(Music().volume(), 0.2f) << "it rises from silence";
    StepSeconds(2.5f);
    EXPECT_FLOAT_EQ(Music().volume(), AudioSourceExtension::MUSIC_VOLUME);
}

TEST_F(MenuDialogsTest, AnInvalidToggleTypeReadsOffStoresNothingAndSaysSo) {
    OpenReturningPlayer();
    std::vector<std::string> errors;
    // SetSink hands back the previous sink. It has to be restored before the test ends, because
    // the lambda refers to the local vector.
    const auto previous = engine::Log::SetSink([&errors](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Error) {
            errors.emplace_back(message);
        }
    });
    Features::SetActive(Features::DEBUG);
    engine::GameObject& object = app.scenes().active().CreateGameObject("BadSwitch");
    object.AddComponent<engine::Toggle>();
    // The cast makes a value that is no valid settings type, which no row of the dialog could
    // provide.
    auto& bad = object.AddComponent<SettingsToggleController>(static_cast<SettingsToggleType>(7));
    EXPECT_FALSE(bad.IsOn());
    bad.OnValueChanged(true);
    engine::Log::SetSink(previous);
    // Counts each error logged while the sink was in place, from adding the component to the value
    // change, so code that looks at the type more or less often moves this number.
    EXPECT_EQ(errors, std::vector<std::string>(4, "Invalid settings toggle type: 7"));
}

TEST_F(MenuDialogsTest, TheImprintOpensTheAppsImprintLink) {
    OpenReturningPlayer();
    Tap("SettingsButton");
    Tap("ImprintButton");
    EXPECT_EQ(openedUrls, std::vector<std::string>{AppSettings::kImprintUrl});
}

TEST(LicenseLines, SplitAtEveryLineBreakWithoutEmptyLinesAfterALeadingSpace) {
    // "\r\n" counts as one break and the run "\n\n\r" leaves no empty entries. The list starts
    // with a single space, which is also all that empty text gives.
    EXPECT_EQ(LicensesDialog::SplitLines("a\r\nb\nc\rd\n\n\re"),
              (std::vector<std::string>{" ", "a", "b", "c", "d", "e"}));
    EXPECT_EQ(LicensesDialog::SplitLines(""), std::vector<std::string>{" "});
}

TEST(LicenseLines, RunsOutsideAsciiVanish) {
    // These characters take two bytes each in UTF-8, and both bytes go without a replacement. The
    // spaces on either side of the first one stay, hence the double space.
    EXPECT_EQ(LicensesDialog::StripNonAscii("Copyright \xC2\xA9 2024 J\xC3\xB6rg M\xC3\xBCller"),
              "Copyright  2024 Jrg Mller");
    EXPECT_EQ(LicensesDialog::StripNonAscii("\xE2\x80\x94\xE2\x80\x94"), "");
}

TEST_F(MenuDialogsTest, TheLicencesAreBuiltOnceAtTheFirstOpening) {
    OpenReturningPlayer();
    auto& licenses = *Dialogs().licensesDialog;
    engine::GameObject& texts = *licenses.texts;
    // The lines are created on demand, so there are no children before the dialog is opened.
    EXPECT_TRUE(texts.transform().children().empty());
    Tap("SettingsButton");
    Tap("LicensesButton");
    ASSERT_TRUE(Shown("LicensesDialog"));
    const size_t lines = texts.transform().children().size();
    EXPECT_GT(lines, 100u);
    EXPECT_EQ(texts.transform().children()[0]->gameObject().GetComponent<engine::Text>()->text(), " ");
    Tap("CloseButton");
    // Building the lines again here would add to the child count taken at the first opening.
    Dialogs().ShowLicensesDialog();
    Step();
    EXPECT_EQ(texts.transform().children().size(), lines);
}

TEST_F(MenuDialogsTest, TheLynxSwitchIsThereOnlyOnTheFirstHeroInTheHeroSection) {
    OpenReturningPlayer();
    Menu().SwitchToSection(MenuSection::HERO);
    Step();
    // Whether the switch is there is read from this group's alpha: 1 for shown, 0 for hidden.
    auto* group = Find("LynxToggle")->GetComponent<engine::UiGroup>();
    EXPECT_EQ(group->alpha(), 1.0f);
    Tap("LynxToggle");
    EXPECT_TRUE(UserData::Get().lynx);
    EXPECT_TRUE(Find("LynxToggle")->GetComponent<engine::Toggle>()->isOn());
    // Two other heroes in the carousel to stand on.
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& card = app.scenes().active().CreateGameObject(
            "Card", &Menu().heroSectionCarousel->content()->transform());
        card.AddComponent<engine::RectTransform>();
    }
    Menu().heroSectionCarousel->ScrollTo(1, false);
    Step();
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(group->interactable());
    // Back on the first hero, so that the map section is the only reason left for hiding the
    // switch.
    Menu().heroSectionCarousel->ScrollTo(0, false);
    Menu().SwitchToSection(MenuSection::MAP);
    Step();
    EXPECT_EQ(group->alpha(), 0.0f);
}

} // namespace
} // namespace quorvale
