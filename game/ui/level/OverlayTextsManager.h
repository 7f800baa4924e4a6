#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/core/SceneSingleton.h"
#include "game/level/LevelOverlayTexts.h"

namespace quorvale {

class LevelAssets;

// Makes the rising texts of the level: a copy of the overlay text template per text, and the
// critical-hit label from the level assets over a creature. Its object sits on the HUD canvas.
class OverlayTextsManager : public LevelOverlayTexts, public SceneSingleton<OverlayTextsManager> {
public:
    static constexpr float CRITICAL_HIT_SECONDS = 1.5f;
    static constexpr float CRITICAL_HIT_RISE = 6.0f;

    // A tree whose root carries an OverlayText.
    engine::Prefab overlayTextTemplate;
    engine::Weak<LevelAssets> assets;

    void Awake() override;
    void DisplayText(const std::string& text) override;
    void DisplayCriticalHitText(engine::Vec3 position) override;

private:
    engine::Routine ShowCriticalHit(engine::Vec3 position);
};

} // namespace quorvale
