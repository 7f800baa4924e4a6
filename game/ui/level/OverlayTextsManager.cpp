/*
 * Spawns short-lived texts under its own transform in two ways. A plain text is a copy of the
 * template whose OverlayText then times and destroys the copy itself, whereas a critical-hit label
 * is animated, timed and destroyed by a routine here.
 */
#include "game/ui/level/OverlayTextsManager.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/level/LevelAssets.h"
#include "game/ui/common/FlyUpDisappearAnimation.h"
#include "game/ui/level/OverlayText.h"

namespace quorvale {

void OverlayTextsManager::Awake() {
    assets = LevelAssets::Get();
}

void OverlayTextsManager::DisplayText(const std::string& text) {
    if (!overlayTextTemplate) {
        return;
    }
    engine::GameObject& copy = scene().Instantiate(overlayTextTemplate, &transform());
    auto* rect = copy.GetComponent<engine::RectTransform>();
    const auto* own = gameObject().GetComponent<engine::RectTransform>();
    if (rect != nullptr && own != nullptr) {
        rect->SetPosition(own->position());
    }
    if (auto* overlay = copy.GetComponent<OverlayText>()) {
        overlay->Display(text);
    }
}

void OverlayTextsManager::DisplayCriticalHitText(engine::Vec3 position) {
    StartRoutine(ShowCriticalHit(position));
}

engine::Routine OverlayTextsManager::ShowCriticalHit(engine::Vec3 position) {
    const LevelAssets* levelAssets = assets.get();
    const engine::Camera* camera = engine::Camera::main();
    // Everything needed is checked before the copy is made, so a missing part leaves no stray
    // label behind.
    if (levelAssets == nullptr || !levelAssets->criticalHitText || camera == nullptr) {
        co_return;
    }
    engine::GameObject& copy = scene().Instantiate(levelAssets->criticalHitText, &transform());
    if (auto* rect = copy.GetComponent<engine::RectTransform>()) {
        // Converted once from world to screen, so the label does not follow a creature or camera
        // that moves on.
        rect->SetPosition(camera->WorldToScreen(position));
    }
    auto& rise = copy.AddComponent<FlyUpDisappearAnimation>();
    rise.type = FlyUpDisappearAnimation::Type::UI;
    rise.speed = 1.0f;
    rise.min = 0.0f;
    rise.max = CRITICAL_HIT_RISE;
    rise.StartAnimation();
    // The label may be destroyed by something else during the wait, so only a weak handle is kept
    // across it.
    engine::Weak<engine::GameObject> label(&copy);
    co_await engine::Wait(CRITICAL_HIT_SECONDS);
    if (engine::GameObject* shown = label.get()) {
        scene().Destroy(*shown);
    }
}

} // namespace quorvale
