/*
 * Checks two things a tap in the menu must get right: leaving with a locked card selected, and the
 * click sound of the settings switches. The first group brings a locked map or hero into view,
 * taps Start or Shop and expects the buy dialog instead of a scene change. The second stores a
 * sounds setting, flips one switch and compares the click with the setting before the tap. Both
 * run as parameterized tests over small case tables.
 */
#include "MenuCardsFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Toggle.h"
#include "game/menu/SceneTransition.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace quorvale {
namespace {

struct LeaveCase {
    const char* button;
    MenuSection section;
};

// Google Test finds this by argument-dependent lookup, so it must stay in the namespace of its
// type; otherwise failures print the case as raw bytes.
void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.button << (c.section == MenuSection::MAP ? " in the map section" : " in the hero section");
}

class LeavingWithALockedCard : public MenuCardsFixture, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingWithALockedCard, IsRefusedWithTheCardsBuyDialog) {
    // Only the development builds offer a second map.
    Features::SetActive(Features::DEBUG);
    // Loading follows the feature flag, so both the user data and the menu opened next see the
    // second map as available.
    UserData::Get().Load();
    OpenMenu();
    const MapId map = UserData::Get().selectedMap;
    const HeroId hero = UserData::Get().selectedHero;
    if (GetParam().section == MenuSection::MAP) {
        ASSERT_FALSE(UserData::Get().LoadMapUnlocked(MapId::TEST));
        MapCarousel().ScrollTo(static_cast<int>(MapId::TEST), false);
        Step(2);
    } else {
        ASSERT_FALSE(UserData::Get().LoadHeroUnlocked(HeroId::SHADOW));
        ShowHero(HeroId::SHADOW);
    }
    ASSERT_FALSE(Shown("BuyDialog"));
    Tap(GetParam().button);
    // Waits out the closing transition plus 0.3 s, so a departure that had started wrongly would
    // have changed the scene by now.
    StepSeconds(SceneTransition::CLOSING_SECONDS + 0.3f);
    EXPECT_EQ(SceneName(), kMenuSceneName);
    EXPECT_TRUE(Shown("BuyDialog"));
    // Looking at a locked card must not select it: both choices are still those read before
    // scrolling.
    EXPECT_EQ(UserData::Get().selectedMap, map);
    EXPECT_EQ(UserData::Get().selectedHero, hero);
}

INSTANTIATE_TEST_SUITE_P(Buttons, LeavingWithALockedCard,
                         ::testing::Values(LeaveCase{"StartButton", MenuSection::MAP},
                                           LeaveCase{"ShopButton", MenuSection::MAP},
                                           LeaveCase{"StartButton", MenuSection::HERO},
                                           LeaveCase{"ShopButton", MenuSection::HERO}),
                         [](const auto& info) {
                             // Each button occurs in two cases, so the section suffix keeps the
                             // test names unique, as in StartButtonOnAMap and StartButtonOnAHero.
                             return std::string(info.param.button) +
                                    (info.param.section == MenuSection::MAP ? "OnAMap" : "OnAHero");
                         });

struct ClickCase {
    const char* row;
    bool soundsBefore;
    bool clicks;
};

void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.row << (c.soundsBefore ? " with sounds on" : " with sounds off");
}

class SettingsClick : public MenuCardsFixture, public ::testing::WithParamInterface<ClickCase> {};

// The click sounds before the new setting is stored: switching sounds off still clicks, switching
// them on is silent.
TEST_P(SettingsClick, SoundsAsTheSettingStoodBeforeTheTap) {
    UserData::Get().SaveSounds(GetParam().soundsBefore);
    OpenMenu();
    Tap("SettingsButton");
    ASSERT_TRUE(Shown("SettingsDialog"));
    engine::AudioSource& click = *MenuAssets::Get()->clickAudioSource.get();
    // Opening the settings was a tap too; stopping the source keeps its click from being mistaken
    // for the one under test.
    click.Stop();
    const bool before = Find(GetParam().row)->GetComponent<engine::Toggle>()->isOn();
    Tap(GetParam().row);
    // Proves that the tap reached the switch. Without it, the silent cases would pass even if the
    // tap had missed.
    ASSERT_NE(Find(GetParam().row)->GetComponent<engine::Toggle>()->isOn(), before) << "the switch turned";
    EXPECT_EQ(click.isPlaying(), GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SettingsClick,
    ::testing::Values(ClickCase{"SoundsRow", true, true}, ClickCase{"SoundsRow", false, false},
                      ClickCase{"MusicRow", true, true}, ClickCase{"MusicRow", false, false},
                      ClickCase{"LeftHandedRow", true, true}),
    [](const auto& info) {
        return std::string(info.param.row) + (info.param.soundsBefore ? "SoundsOn" : "SoundsOff");
    });

} // namespace
} // namespace quorvale
