#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace quorvale {

class MenuAssets;

// Base of the menu's and the shop's dialogs: a dialog is open while its object is on. The close
// button and the full-screen button behind the dialog both close it with a click.
class DialogController : public engine::Component {
public:
    engine::Weak<engine::Button> closeButton;
    engine::Weak<engine::Button> clickOutsideButton;
    engine::Weak<engine::Text> titleText;
    engine::Weak<MenuAssets> menuAssets;

    // Runs when the dialog's object is first switched on: the scene builds dialogs switched off
    // and sets their fields first. Overrides call this first.
    void Awake() override;
    // Switches the dialog's object on.
    virtual void Show();
    void Hide();
    void HideAndPlayClickSound();

protected:
    void PlayClickSound() const;
};

} // namespace quorvale
