/*
 * Runs the game's own scenes in a test with the ads service, the mixer and the system shell
 * replaced. These and the launch options are shared by the whole process, so the constructor sets
 * them up and the destructor undoes it for the next test. A test loads a scene with Open, acts
 * through Tap, lets time pass with Step or StepSeconds and looks at the outcome with Find and
 * Shown. Game time moves only when frames are stepped.
 */
#pragma once

#include "engine/app/Application.h"
#include "engine/app/LaunchOptions.h"
#include "engine/audio/backend_null_mixer.h"
#include "engine/input/Input.h"
#include "engine/platform/RecordingShell.h"
#include "engine/platform/ScriptedAdsService.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Features.h"
#include "game/persistence/UserData.h"
#include "game/scenes/AppSettings.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/ShopLayout.h"
#include "game/shop/AdsManager.h"
#include "game/ui/common/UiKit.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace quorvale {

// The shipped scenes, headless, with the player's data in a folder of its own, a shell that
// records what it was asked to open, a silent mixer that shows what plays and the scripted
// advertising service.
class ShopSceneFixture : public ::testing::Test {
protected:
    explicit ShopSceneFixture(
        engine::Vec2 screen = {1280, 720},
        std::unique_ptr<engine::RenderBackend> renderer = std::make_unique<engine::NullRenderer>())
        : app_(std::make_unique<engine::NullPlatform>(screen), std::move(renderer)),
          shell_(engine::testing::RecordingShell::Install()) {
        Features::SetActive(Features::RELEASE);
        engine::LaunchOptions::Current().language = "en";
        // Has to be set before Load, so that the user data comes from this test's folder.
        engine::LaunchOptions::Current().dataDirectory = dataDirectory_.path().string();
        UserData::Get().Load();
        // The menu's welcome belongs to the menu's own tests.
        UserData::Get().SaveFirstStart(false);
        auto mixer = std::make_unique<engine::NullMixer>();
        // Taken before the move, which empties the unique_ptr. The installed mixer has a new
        // owner, so this pointer is good only while it stays installed; the same goes for ads_.
        mixer_ = mixer.get();
        previousMixer_ = engine::AudioMixer::Install(std::move(mixer));
        auto ads = std::make_unique<engine::ScriptedAdsService>();
        ads_ = ads.get();
        previousAds_ = engine::AdsService::Install(std::move(ads));
        RegisterGameScenes(app_.scenes());
    }
    ~ShopSceneFixture() override {
        // Runs before any member is destroyed, so app_ still exists while the services change
        // back.
        engine::AdsService::Install(std::move(previousAds_));
        engine::AudioMixer::Install(std::move(previousMixer_));
        engine::SystemShell::Install(std::make_unique<engine::QuietShell>());
        engine::LaunchOptions::Current().dataDirectory.reset();
        engine::LaunchOptions::Current().language.reset();
    }

    void Open(const char* scene) {
        // A failed ASSERT leaves this method but not the calling test.
        ASSERT_TRUE(app_.scenes().LoadImmediate(scene));
        Step();
    }
    // The menu's video offer alone on a canvas, next to the ads manager it needs.
    void OpenOffer() {
        app_.scenes().Register("Offer", [](engine::Scene& scene) {
            scene.CreateGameObject("Main Camera").AddComponent<engine::Camera>();
            scene.CreateGameObject(AdsManager::OBJECT_NAME)
                .AddComponent<AdsManager>(
                    AdsManager::AdUnitIds{AppSettings::kRewardedAdIdAndroid, AppSettings::kRewardedAdIdIos});
            auto& canvas = scene.CreateGameObject("Canvas").AddComponent<engine::Canvas>();
            ui::Filled(canvas.transform(), "Backdrop")
                .gameObject()
                .AddComponent<engine::Image>(palette::kIndigo);
            AddVideoOffer(canvas.transform(), {0.5f, 0.5f}, {});
        });
        Open("Offer");
        // Comes after Open, because loading the scene is what creates the AdsManager.
        AdsManager::LoadInBackground();
    }
    void Step(int frames = 1) { app_.Step(frames, frameSeconds_); }
    // Rounds to the nearest frame: one second at 1/60 gives about 60.5, cut to 60. Without the
    // added half, a quotient just under 60 would lose a frame.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / frameSeconds_ + 0.5f)); }
    engine::GameObject* Find(const char* name) { return app_.scenes().active().Find(name); }
    void Tap(const char* name) {
        engine::GameObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        // Aims at the middle of the object's rectangle. The object needs a RectTransform, and
        // anything lying over that point can take the tap instead.
        const engine::Vec2 at = object->GetComponent<engine::RectTransform>()->screenRect().center();
        // Each tap has a finger number of its own, which press and release share.
        engine::Input::Inject(engine::InputEvent::Touch(engine::InputEvent::Type::TouchDown, ++finger_, at));
        engine::Input::Inject(engine::InputEvent::Touch(engine::InputEvent::Type::TouchUp, finger_, at));
        Step();
    }
    bool Shown(const char* name) {
        engine::GameObject* object = Find(name);
        return object != nullptr && object->activeInHierarchy();
    }

    // Declared first and so destroyed last, after app_ is gone.
    testing::TemporaryDirectory dataDirectory_;
    engine::Application app_;
    engine::testing::RecordingShell::Record& shell_;
    engine::NullMixer* mixer_ = nullptr;
    engine::ScriptedAdsService* ads_ = nullptr;
    float frameSeconds_ = 1.0f / 60.0f;

private:
    std::unique_ptr<engine::AudioMixer> previousMixer_;
    std::unique_ptr<engine::AdsService> previousAds_;
    int finger_ = 0;
};

} // namespace quorvale
