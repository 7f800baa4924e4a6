#pragma once

#include "engine/input/InputEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace quorvale {

// Shows and hides the collider outlines with a key, in the presets that read the keyboard.
class ColliderDebugToggle : public engine::Component {
public:
    static constexpr engine::Key kToggleKey = engine::Key::F3;

    void Awake() override;
    void Update() override;

    // Adds the outlines, hidden, and their key to a scene.
    static void AddTo(engine::Scene& scene);
};

} // namespace quorvale
