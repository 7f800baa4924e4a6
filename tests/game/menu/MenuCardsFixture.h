#pragma once

#include "game/menu/MenuSceneFixture.h"

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SnapCarousel.h"
#include "game/menu/BuyDialogController.h"
#include "game/menu/MenuAssets.h"
#include "game/menu/MenuDialogsController.h"

#include <string>

namespace quorvale {

// The shipped menu with a returning player, seen through its cards. Without the shop scene, "Shop"
// is a scene that only holds its name, so that leaving for it can be seen.
class MenuCardsFixture : public MenuSceneFixture {
protected:
    static constexpr const char* kShopScene = "Shop";

    void OpenMenu() {
        if (!app.scenes().Has(kShopScene)) {
            app.scenes().Register(kShopScene, [](engine::Scene&) {});
        }
        OpenReturningPlayer();
        Step();
        ASSERT_NE(MenuManager::Get(), nullptr);
    }
    // Steps long enough for a carousel to settle.
    void Settle() { StepSeconds(1.0f); }

    template <class T> T& Get(const std::string& name) {
        engine::GameObject* object = Find(name.c_str());
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<T>();
    }
    void TapOn(const engine::Component& component) {
        TapAt(component.gameObject().GetComponent<engine::RectTransform>()->screenRect().center());
    }
    // Shows the hero section with the carousel standing on `hero`.
    void ShowHero(HeroId hero) {
        Menu().SwitchToSection(MenuSection::HERO);
        HeroCarousel().ScrollTo(static_cast<int>(hero), false);
        Step(2);
    }

    BuyDialogController& BuyDialog() { return *MenuDialogsController::Get()->buyDialog.get(); }
    engine::SnapCarousel& HeroCarousel() { return *Menu().heroSectionCarousel.get(); }
    engine::SnapCarousel& MapCarousel() { return *Menu().mapSectionCarousel.get(); }
};

} // namespace quorvale
