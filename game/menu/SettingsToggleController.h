#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/menu/SettingsToggleType.h"

namespace engine {
class Toggle;
}

namespace quorvale {

// One switch of the settings dialog, showing and storing one of the player's settings. The type
// comes with the component, because the set-up at creation reads it.
class SettingsToggleController : public engine::Component {
public:
    explicit SettingsToggleController(SettingsToggleType type) : type(type) {}

    SettingsToggleType type;
    engine::Weak<engine::Toggle> toggle;

    // Takes the switch on its own object, which must exist already.
    void Awake() override;
    bool IsOn() const;
    void UpdateUi();
    void OnValueChanged(bool value);
};

} // namespace quorvale
