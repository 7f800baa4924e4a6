#pragma once

#include "engine/app/Application.h"
#include "engine/app/Backends.h"
#include "engine/app/LaunchOptions.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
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
#include "game/scenes/BuyDialogLayout.h"
#include "game/scenes/MenuCards.h"
#include "game/scenes/SceneTransitionLayout.h"
#include "game/ui/common/UiKit.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quorvale {

// A menu of the cards alone: both sections with their carousels, the upgrade row, the dialogs
// holder with the buy dialog, the manager and a scene transition, in a headless app driven by
// injected touches. "Shop" is a scene that only holds its name.
class MenuCardsFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 30.0f;
    static constexpr const char* kScene = "Cards";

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
        app.scenes().Register(kScene, [](engine::Scene& scene) { Build(scene); });
        app.scenes().Register("Shop", [](engine::Scene&) {});
        ASSERT_TRUE(app.scenes().LoadImmediate(kScene));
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
    static engine::SnapCarousel& AddCarousel(engine::Transform& section, const char* name, float y) {
        engine::RectTransform& strip =
            ui::Element(section, name, {.anchor = {0.5f, 0.5f}, .position = {0, y}, .size = {1920, 540}});
        strip.gameObject().AddComponent<engine::Image>(engine::Color{0, 0, 0, 0});
        auto& carousel = strip.gameObject().AddComponent<engine::SnapCarousel>();
        carousel.SetContent(&ui::Element(strip.transform(), "Cards", {}));
        return carousel;
    }

    static void Build(engine::Scene& scene) {
        AddSceneTransition(scene);
        scene.GetOrAddSystem<engine::EventSystem>();
        engine::Transform& canvas =
            scene.CreateGameObject("Canvas").AddComponent<engine::Canvas>().transform();
        engine::RectTransform& root = ui::Filled(canvas, MenuManager::UI_OBJECT_NAME);
        engine::RectTransform& mapSection = ui::Filled(root.transform(), "MapSection");
        engine::SnapCarousel& maps = AddCarousel(mapSection.transform(), "MapCarousel", 100);
        AddMapCards(maps);
        engine::RectTransform& heroSection = ui::Filled(root.transform(), "HeroSection");
        engine::SnapCarousel& heroes = AddCarousel(heroSection.transform(), "HeroCarousel", 180);
        AddHeroCards(heroes);
        AddUpgradeCards(
            ui::Element(heroSection.transform(), "UpgradeRow", {.position = {0, -380}, .size = {1800, 260}})
                .transform());
        engine::RectTransform& holder = ui::Filled(root.transform(), MenuDialogsController::OBJECT_NAME);
        auto& dialogs = holder.gameObject().AddComponent<MenuDialogsController>();
        dialogs.buyDialog = &AddBuyDialog(holder.transform());

        engine::GameObject& managerObject = scene.CreateGameObject(MenuManager::OBJECT_NAME);
        managerObject.SetActive(false);
        auto& manager = managerObject.AddComponent<MenuManager>();
        manager.menuAssetsTemplate = [](engine::Scene& s, engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject& object = s.CreateGameObject(MenuAssets::OBJECT_NAME, parent);
            auto& assets = object.AddComponent<MenuAssets>();
            assets.menuMusicAudio = engine::Resources::Load<engine::AudioClip>("Sounds/powerup");
            assets.clickSound = engine::Resources::Load<engine::AudioClip>("Sounds/click");
            assets.unlockSound = engine::Resources::Load<engine::AudioClip>("Sounds/coin");
            return object;
        };
        manager.mapSection = &mapSection.gameObject();
        manager.heroSection = &heroSection.gameObject();
        manager.mapSectionCarousel = &maps;
        manager.heroSectionCarousel = &heroes;
        managerObject.SetActive(true);
    }

    int finger_ = 0;
};

} // namespace quorvale
