/*
 * Keeps a switch in step with the stored lynx setting, and on each update shows or hides it by the
 * section and hero the menu stands on. A change is saved first and then read back into the switch.
 */
#include "game/menu/OrmundLynxToggle.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiGroup.h"
#include "game/core/HeroId.h"
#include "game/menu/MenuManager.h"
#include "game/persistence/UserData.h"

namespace quorvale {

void OrmundLynxToggle::Awake() {
    uiGroup = gameObject().GetComponent<engine::UiGroup>();
    toggle = gameObject().GetComponent<engine::Toggle>();
    if (engine::Toggle* own = toggle.get()) {
        own->onValueChanged.AddListener(*this, [this](bool value) { OnValueChanged(value); });
    }
    UpdateToggleState();
}

void OrmundLynxToggle::Update() {
    const MenuManager* manager = MenuManager::Get();
    const bool usable = manager != nullptr && manager->currentSection == MenuSection::HERO &&
                        manager->SelectedHeroInCarousel() == HeroId::ORMUND;
    if (engine::UiGroup* group = uiGroup.get()) {
        // Hidden through the group instead of by switching the object off, so that Update keeps
        // running and can show the switch again.
        group->SetAlpha(usable ? 1.0f : 0.0f);
        group->SetInteractable(usable);
        group->SetBlocksRaycasts(usable);
    }
}

void OrmundLynxToggle::UpdateToggleState() {
    if (engine::Toggle* own = toggle.get()) {
        // Set without notifying, or the listener would save the value and come back here.
        own->SetIsOnWithoutNotify(UserData::Get().lynx);
    }
}

void OrmundLynxToggle::OnValueChanged(bool value) {
    UserData::Get().SaveLynx(value);
    UpdateToggleState();
}

} // namespace quorvale
