/*
 * Opens the settings dialog in the real menu scene and checks three things: that it shows the
 * stored choices, that changes are saved and take effect at once, and that its parts fit the
 * screen at several aspect ratios. The choices go through UserData, while the battery saver also
 * changes the frame rate and particle density of the running app. The layout tests read screen
 * rectangles, in which y grows upwards.
 */
#include "engine/app/Application.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/menu/ComfortSettingsControllers.h"
#include "game/menu/MenuSceneFixture.h"
#include "game/persistence/BatterySaver.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvale {
namespace {

class ComfortSettingsMenu : public MenuSceneFixture {
protected:
    // Frame rate and particle density are static and outlive the scene, so the saver is switched
    // off here to keep it from leaking into later tests.
    ~ComfortSettingsMenu() override { ApplyBatterySaver(false); }

    void OpenSettings() {
        OpenReturningPlayer();
        Tap("SettingsButton");
        ASSERT_TRUE(Shown("SettingsDialog"));
    }
    bool SwitchOn(const char* row) { return Find(row)->GetComponent<engine::Toggle>()->isOn(); }
    // The colour is on the image of a child called Face, not on the button itself; it is what
    // marks the chosen size.
    engine::Color FaceOf(const char* button) {
        return Find(button)->transform().Find("Face")->gameObject().GetComponent<engine::Image>()->color();
    }
};

TEST_F(ComfortSettingsMenu, TheDialogShowsTheStoredSettings) {
    // Both settings are saved before the dialog opens, so that it has to take them from the stored
    // data and not from its defaults.
    UserData::Get().SaveControlSize(ControlSize::SMALL);
    UserData::Get().SaveReadableCrowds(true);
    OpenSettings();
    EXPECT_FALSE(SwitchOn("BatterySaverRow"));
    EXPECT_TRUE(SwitchOn("ReadableCrowdsRow"));
    const auto* selector = Find("ControlSizeRow")->GetComponent<ControlSizeSelector>();
    EXPECT_EQ(FaceOf("SmallButton"), selector->selectedColor);
    EXPECT_EQ(FaceOf("NormalButton"), selector->idleColor);
    EXPECT_EQ(FaceOf("LargeButton"), selector->idleColor);
}

TEST_F(ComfortSettingsMenu, EachChoiceIsStoredAtOnceAndTheSaverCapsTheFrameRateAtOnce) {
    OpenSettings();
    // Read before the saver is on, to compare with when it is off again. If this rate weren't
    // above the saver's, the cap would make no visible difference.
    const int presetRate = engine::Application::targetFrameRate();
    ASSERT_GT(presetRate, kBatterySaverFrameRate);

    Tap("LargeButton");
    Tap("BatterySaverRow");
    Tap("ReadableCrowdsRow");
    EXPECT_EQ(engine::Application::targetFrameRate(), kBatterySaverFrameRate);
    EXPECT_FLOAT_EQ(engine::ParticleSystem::density(), kBatterySaverParticleDensity);
    const auto* selector = Find("ControlSizeRow")->GetComponent<ControlSizeSelector>();
    EXPECT_EQ(FaceOf("LargeButton"), selector->selectedColor);
    EXPECT_EQ(FaceOf("NormalButton"), selector->idleColor);

    // Loading again replaces the values in memory, so the checks below see what was really stored
    // by the taps.
    UserData::Get().Load();
    EXPECT_EQ(UserData::Get().controlSize, ControlSize::LARGE);
    EXPECT_TRUE(UserData::Get().batterySaver);
    EXPECT_TRUE(UserData::Get().readableCrowds);

    // The second tap has to bring back the rate from before, not some fixed default.
    Tap("BatterySaverRow");
    EXPECT_EQ(engine::Application::targetFrameRate(), presetRate);
    EXPECT_FALSE(UserData::Get().batterySaver);
}

// Top to bottom: the three switches, the comfort rows, the links and the credit.
const char* const kSettingsParts[] = {
    "Title",           "MusicRow",          "SoundsRow",     "LeftHandedRow", "ControlSizeRow",
    "BatterySaverRow", "ReadableCrowdsRow", "ImprintButton", "MadeBy"};

// Takes the parameter through WithParamInterface because the menu fixture is already a gtest test
// class; TestWithParam would add that base a second time.
class SettingsPanelAt : public MenuSceneFixture, public ::testing::WithParamInterface<engine::Vec2> {
protected:
    SettingsPanelAt() : MenuSceneFixture(GetParam()) {}

    // Searches below the dialog only, so a part of the same name elsewhere in the menu isn't
    // measured. A missing part is reported and gives an empty rectangle, as a function that
    // returns a value can't use ASSERT.
    engine::Rect RectOf(const char* name) {
        engine::GameObject* part = Below(*Find("SettingsDialog"), name);
        EXPECT_NE(part, nullptr) << name;
        return part != nullptr ? part->GetComponent<engine::RectTransform>()->screenRect() : engine::Rect{};
    }
};

TEST_P(SettingsPanelAt, HoldsEveryRowInOrderWithinTheScreen) {
    OpenReturningPlayer();
    Tap("SettingsButton");
    const engine::Vec2 screen = GetParam();
    const engine::Rect panel = RectOf("Panel");
    EXPECT_GE(panel.x, 0.0f);
    EXPECT_GE(panel.y, 0.0f);
    EXPECT_LE(panel.x + panel.width, screen.x);
    EXPECT_LE(panel.y + panel.height, screen.y);
    // Starts at the panel's top edge and moves down to the bottom of each part in turn. If a part
    // has its bottom at 700, the top of the next may be at 700.5 at most; the half unit allows for
    // rounding.
    float above = panel.y + panel.height;
    for (const char* name : kSettingsParts) {
        const engine::Rect part = RectOf(name);
        EXPECT_LE(part.y + part.height, above + 0.5f) << name << " overlaps what is above it";
        EXPECT_GE(part.y, panel.y) << name << " runs out of the panel";
        EXPECT_GE(part.x, panel.x) << name;
        EXPECT_LE(part.x + part.width, panel.x + panel.width) << name;
        above = part.y;
    }
    // The licenses button isn't in the list of parts because it shares a row with the imprint
    // button and would fail the check from top to bottom.
    const engine::Rect imprint = RectOf("ImprintButton");
    const engine::Rect licenses = RectOf("LicensesButton");
    EXPECT_FLOAT_EQ(licenses.y, imprint.y) << "the links stand side by side";
    EXPECT_GE(licenses.x, imprint.x + imprint.width);
}

// One height with three widths: 16:9, the narrower 4:3 and the wide 19.5:9 of many phones.
INSTANTIATE_TEST_SUITE_P(Aspects, SettingsPanelAt,
                         ::testing::Values(engine::Vec2{1920, 1080}, engine::Vec2{1440, 1080},
                                           engine::Vec2{2340, 1080}),
                         [](const auto& info) {
                             // Gives names such as 1920x1080. The casts matter, since a float
                             // would print with a decimal point, which gtest doesn't allow in test
                             // names.
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

} // namespace
} // namespace quorvale
