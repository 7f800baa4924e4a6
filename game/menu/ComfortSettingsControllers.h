#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/persistence/ControlSize.h"

#include <array>

namespace engine {
class Button;
class Image;
class Toggle;
} // namespace engine

namespace quorvale {

enum class ComfortToggleType { BATTERY_SAVER = 0, READABLE_CROWDS = 1 };

// One comfort switch of the settings dialog, showing and storing one of the player's settings. The type
// comes with the component, because the set-up at creation reads it.
class ComfortToggleController : public engine::Component {
public:
    explicit ComfortToggleController(ComfortToggleType type) : type(type) {}

    ComfortToggleType type;
    engine::Weak<engine::Toggle> toggle;

    // Takes the switch on its own object, which must exist already.
    void Awake() override;
    bool IsOn() const;
    void UpdateUi();
    void OnValueChanged(bool value);
};

// Three buttons, one per control size in size order; the stored size's button is lit.
class ControlSizeSelector : public engine::Component {
public:
    std::array<engine::Weak<engine::Button>, kControlSizeCount> buttons;
    std::array<engine::Weak<engine::Image>, kControlSizeCount> faces;
    engine::Color selectedColor;
    engine::Color idleColor;

    // The buttons and faces are set before the object is first switched on.
    void Awake() override;
    void Select(ControlSize size);
    void UpdateUi();
};

} // namespace quorvale
