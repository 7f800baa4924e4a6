#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/SceneSingleton.h"

#include <string>

namespace engine {
class Animator;
class UiGroup;
} // namespace engine

namespace quorvale {

// Every change of scene goes through here: the closing animation plays, a paused game is
// unpaused, and the next scene loads in place of this one.
class SceneTransition : public engine::Component, public SceneSingleton<SceneTransition> {
public:
    static constexpr const char* OBJECT_NAME = "SceneTransition";
    static constexpr const char* START_TRIGGER = "Start";
    // Real time, so that leaving a paused level still closes.
    static constexpr float CLOSING_SECONDS = 0.2f;

    engine::Weak<engine::Animator> transition;
    // Takes every tap while the curtain closes, so the scene under it cannot start anything else.
    engine::Weak<engine::UiGroup> curtain;

    void Awake() override;
    void TransitionToScene(const std::string& sceneName);
    // Cannot be cancelled; a second one started before the load plays and loads again.
    engine::Routine TransitionToNextSceneE(std::string sceneName);

private:
    void BlockTaps(bool block);
};

} // namespace quorvale
