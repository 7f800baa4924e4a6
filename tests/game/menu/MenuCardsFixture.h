#pragma once

#include "engine/app/Application.h"
#include "engine/app/Backends.h"
#include "engine/app/LaunchOptions.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SnapCarousel.h"
#include "engine/ui/Text.h"
#include "game/core/Features.h"
#include "game/menu/BuyDialogController.h"
#include "game/menu/MenuAssets.h"
#include "game/menu/MenuDialogsController.h"
#include "game/menu/MenuManager.h"
#include "game/persistence/UserData.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/MenuScene.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quorvale {

// The shipped menu in a headless app on a 1920 x 1080 screen, the player's data in a folder of its
// own, driven by injected touches. Without the shop scene, "Shop" is a scene that only holds its
// name, so that leaving for it can be seen.
class MenuCardsFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 30.0f;
    static constexpr const char* kShopScene = "Shop";

    MenuCardsFixture() {
        Features::SetActive(Features::RELEASE);
        engine::LaunchOptions::Current().dataDirectory = dataDirectory_.path().string();
        UserData::Get().Load();
        MenuManager::sceneOpenedCountDuringThisSession = 0;
        MenuManager::alreadyShownRatingDialogDuringThisSession = false;
    }
    ~MenuCardsFixture() override {
        engine::LaunchOptions::Current().dataDirectory.reset();
        Features::SetActive(Features::RELEASE);
    }

    // Opens the menu with the welcome already seen, so no dialog covers the cards.
    void Open() {
        UserData::Get().SaveFirstStart(false);
        RegisterGameScenes(app.scenes());
        if (!app.scenes().Has(kShopScene)) {
            app.scenes().Register(kShopScene, [](engine::Scene&) {});
        }
        ASSERT_TRUE(app.scenes().LoadImmediate(kMenuSceneName));
        app.Step(2, kFrame);
        ASSERT_NE(MenuManager::Get(), nullptr);
    }

    void Step(int frames = 1) { app.Step(frames, kFrame); }
    // Steps long enough for a carousel to settle.
    void Settle() { Step(40); }

    engine::GameObject* Find(const std::string& name) { return engine::SceneManager::Find(name); }
    template <class T> T& Get(const std::string& name) {
        engine::GameObject* object = Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<T>();
    }
    std::string TextOf(const std::string& name) { return Get<engine::Text>(name).text(); }
    bool Shown(const std::string& name) { return Find(name) != nullptr; }

    void Tap(const std::string& name) {
        engine::GameObject* target = Find(name);
        ASSERT_NE(target, nullptr) << name;
        TapAt(target->GetComponent<engine::RectTransform>()->screenRect().center());
    }
    void TapOn(const engine::Component& component) {
        TapAt(component.gameObject().GetComponent<engine::RectTransform>()->screenRect().center());
    }
    void TapAt(engine::Vec2 screen) {
        using engine::InputEvent;
        engine::Input::Inject(InputEvent::Touch(InputEvent::Type::TouchDown, ++finger_, screen));
        Step();
        engine::Input::Inject(InputEvent::Touch(InputEvent::Type::TouchUp, finger_, screen));
        Step();
    }

    // Shows the hero section with the carousel standing on `hero`.
    void ShowHero(HeroId hero) {
        MenuManager::Get()->SwitchToSection(MenuSection::HERO);
        HeroCarousel().ScrollTo(static_cast<int>(hero), false);
        Step(2);
    }

    BuyDialogController& BuyDialog() { return *MenuDialogsController::Get()->buyDialog.get(); }
    engine::SnapCarousel& HeroCarousel() { return *MenuManager::Get()->heroSectionCarousel.get(); }
    engine::SnapCarousel& MapCarousel() { return *MenuManager::Get()->mapSectionCarousel.get(); }

    testing::TemporaryDirectory dataDirectory_;
    engine::Application app{std::make_unique<engine::NullPlatform>(engine::Vec2{1920, 1080}),
                            std::make_unique<engine::NullRenderer>()};

private:
    int finger_ = 0;
};

} // namespace quorvale
