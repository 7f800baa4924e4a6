/*
 * Binds a tab's tap to a change of section and recolours the tab on each update from the manager's
 * current section, so the colour also follows changes made elsewhere.
 */
#include "game/menu/MenuSectionButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/menu/MenuManager.h"

namespace quorvale {

void MenuSectionButton::Awake() {
    buttonImage = gameObject().GetComponent<engine::Image>();
    button = gameObject().GetComponent<engine::Button>();
    if (engine::Button* own = button.get()) {
        own->onClick.AddListener(*this, [this] {
            // The weak pointer is read at the moment of the tap, so a tap that finds no manager
            // does nothing, not even click.
            if (MenuManager* manager = menuManager.get()) {
                manager->PlayClickSound();
                manager->SwitchToSection(menuSection);
            }
        });
    }
}

void MenuSectionButton::Start() {
    menuManager = MenuManager::Get();
}

void MenuSectionButton::Update() {
    const MenuManager* manager = menuManager.get();
    engine::Image* image = buttonImage.get();
    if (manager != nullptr && image != nullptr) {
        image->SetColor(manager->currentSection == menuSection ? selectedColor : unselectedColor);
    }
}

} // namespace quorvale
