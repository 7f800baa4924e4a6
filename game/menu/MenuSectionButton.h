#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/menu/MenuSection.h"

namespace engine {
class Button;
class Image;
} // namespace engine

namespace quorvale {

class MenuManager;

// A tab: it opens its section and shows in blue while that section is shown. The section comes
// with the component, because the set-up at creation binds the tap.
class MenuSectionButton : public engine::Component {
public:
    static constexpr engine::Color selectedColor{71.0f / 255.0f, 132.0f / 255.0f, 245.0f / 255.0f, 1.0f};
    static constexpr engine::Color unselectedColor{212.0f / 255.0f, 212.0f / 255.0f, 212.0f / 255.0f, 1.0f};

    explicit MenuSectionButton(MenuSection menuSection) : menuSection(menuSection) {}

    MenuSection menuSection;
    engine::Weak<MenuManager> menuManager;
    engine::Weak<engine::Image> buttonImage;
    engine::Weak<engine::Button> button;

    // Takes the image and the button on its own object, which must exist already.
    void Awake() override;
    // The manager is switched on after the tabs are built.
    void Start() override;
    void Update() override;
};

} // namespace quorvale
