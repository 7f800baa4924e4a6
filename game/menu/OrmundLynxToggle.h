#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Toggle;
class UiGroup;
} // namespace engine

namespace quorvale {

// The switch of the first hero's lynx skin: there and usable only while the hero section stands
// on that hero.
class OrmundLynxToggle : public engine::Component {
public:
    engine::Weak<engine::Toggle> toggle;
    engine::Weak<engine::UiGroup> uiGroup;

    // Takes the switch and the group on its own object, which must exist already.
    void Awake() override;
    void Update() override;
    void UpdateToggleState();
    void OnValueChanged(bool value);
};

} // namespace quorvale
