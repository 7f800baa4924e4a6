#include "support/GoldenImage.h"

#include "engine/app/Application.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/backend_sdl_renderers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/menu/ComfortSettingsControllers.h"
#include "game/menu/MenuSceneFixture.h"
#include "game/persistence/BatterySaver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace quorvale {
namespace {

namespace fs = std::filesystem;

class ComfortSettingsMenu : public MenuSceneFixture {
protected:
    ~ComfortSettingsMenu() override { ApplyBatterySaver(false); }

    void OpenComfort() {
        OpenReturningPlayer();
        Tap("SettingsButton");
        Tap("ComfortButton");
        ASSERT_TRUE(Shown("ComfortSettingsDialog"));
    }
    bool SwitchOn(const char* row) { return Find(row)->GetComponent<engine::Toggle>()->isOn(); }
    engine::Color FaceOf(const char* button) {
        return Find(button)->transform().Find("Face")->gameObject().GetComponent<engine::Image>()->color();
    }
};

TEST_F(ComfortSettingsMenu, TheDialogShowsTheStoredSettings) {
    UserData::Get().SaveControlSize(ControlSize::SMALL);
    UserData::Get().SaveReadableCrowds(true);
    OpenComfort();
    EXPECT_TRUE(Shown("SettingsDialog")) << "the settings stay open beneath";
    EXPECT_FALSE(SwitchOn("BatterySaverRow"));
    EXPECT_TRUE(SwitchOn("ReadableCrowdsRow"));
    const auto* selector = Find("ControlSizeRow")->GetComponent<ControlSizeSelector>();
    EXPECT_EQ(FaceOf("SmallButton"), selector->selectedColor);
    EXPECT_EQ(FaceOf("NormalButton"), selector->idleColor);
    EXPECT_EQ(FaceOf("LargeButton"), selector->idleColor);
}

TEST_F(ComfortSettingsMenu, EachChoiceIsStoredAtOnceAndTheSaverCapsTheFrameRateAtOnce) {
    OpenComfort();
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

    UserData::Get().Load();
    EXPECT_EQ(UserData::Get().controlSize, ControlSize::LARGE);
    EXPECT_TRUE(UserData::Get().batterySaver);
    EXPECT_TRUE(UserData::Get().readableCrowds);

    Tap("BatterySaverRow");
    EXPECT_EQ(engine::Application::targetFrameRate(), presetRate);
    EXPECT_FALSE(UserData::Get().batterySaver);
}

TEST_F(ComfortSettingsMenu, ClosingTheComfortDialogLeavesTheSettingsOpen) {
    OpenComfort();
    engine::GameObject* comfort = Find("ComfortSettingsDialog");
    ASSERT_NE(comfort, nullptr);
    engine::Button* close = comfort->GetComponent<ComfortSettingsDialogController>()->closeButton.get();
    ASSERT_NE(close, nullptr);
    TapAt(close->gameObject().GetComponent<engine::RectTransform>()->screenRect().center());
    EXPECT_FALSE(Shown("ComfortSettingsDialog"));
    EXPECT_TRUE(Shown("SettingsDialog"));
}

struct Language {
    const char* name;
};

class ComfortSettingsGolden : public MenuSceneFixture, public ::testing::WithParamInterface<Language> {
protected:
    ComfortSettingsGolden()
        : MenuSceneFixture({1920, 1080},
                           std::make_unique<engine::SdlSoftwareRenderer>(engine::Vec2{1920, 1080})) {
        previousLanguage_ = engine::LaunchOptions::Current().language;
        engine::LaunchOptions::Current().language = GetParam().name;
    }
    ~ComfortSettingsGolden() override { engine::LaunchOptions::Current().language = previousLanguage_; }

private:
    std::optional<std::string> previousLanguage_;
};

TEST_P(ComfortSettingsGolden, MatchesTheCommittedPicture) {
    UserData::Get().SaveReadableCrowds(true);
    OpenReturningPlayer();
    Find("MapSection")->SetActive(false);
    Tap("SettingsButton");
    Tap("ComfortButton");
    StepSeconds(0.5f);
    const std::string name = std::string("comfort_settings_") + GetParam().name;
    const fs::path shot = testing::TemporaryScreenshotPath(name);
    ASSERT_TRUE(app.renderer().SaveScreenshot(shot.string()));
    EXPECT_TRUE(testing::MatchesGoldenImage(shot, fs::path(QUORVALE_SOURCE_DIR) / "tests/game/menu/golden" /
                                                      (name + ".png")));
}

INSTANTIATE_TEST_SUITE_P(Languages, ComfortSettingsGolden, ::testing::Values(Language{"en"}, Language{"de"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quorvale
