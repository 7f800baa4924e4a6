#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
} // namespace engine

namespace quorvale {

class DialogController;

// Escape, and a phone's back button, which the platform reports as Escape, close the dialog on top
// as its close button would. With no dialog open they press the scene's back button, when it has
// one; nothing else happens, so the key never quits the game.
class BackKeyController : public engine::Component {
public:
    engine::Weak<engine::Button> backButton;

    void Update() override;

private:
    DialogController* TopmostOpenDialog() const;
};

} // namespace quorvale
