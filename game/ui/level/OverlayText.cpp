/*
 * Shows one text on a rising object and removes the object afterwards. Display starts a routine
 * that sets the label and raises a flag, and Update copies that flag to the label every frame, so
 * the label stays hidden until Display is called.
 */
#include "game/ui/level/OverlayText.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/SceneSingleton.h"
#include "game/ui/common/FlyUpDisappearAnimation.h"

namespace quorvale {

OverlayText* OverlayText::Get() {
    return FindSingleton<OverlayText>(OBJECT_NAME);
}

void OverlayText::Awake() {
    text = gameObject().GetComponentInChildren<engine::Text>(true);
    if (auto* rise = gameObject().GetComponent<FlyUpDisappearAnimation>()) {
        rise->StartAnimation();
    }
}

void OverlayText::Update() {
    if (engine::Text* label = text.get()) {
        label->SetEnabled(animating);
    }
}

void OverlayText::Display(const std::string& shown) {
    StartRoutine(DisplayThenVanish(shown));
}

// Takes the string by value, so the routine holds its own copy however long it runs.
engine::Routine OverlayText::DisplayThenVanish(std::string shown) {
    if (engine::Text* label = text.get()) {
        label->SetText(shown);
    }
    animating = true;
    co_await engine::Wait(DISPLAY_SECONDS);
    animating = false;
    scene().Destroy(gameObject());
}

} // namespace quorvale
