#include "game/ui/level/LowHealthImage.h"

#include "engine/scene/GameObject.h"
#include "game/creatures/player/PlayerCreature.h"
#include "game/level/LevelManager.h"

namespace quorvale {

void LowHealthImage::Awake() {
    uiGroup = gameObject().GetComponent<engine::UiGroup>();
    animator = gameObject().GetComponent<engine::Animator>();
    if (engine::UiGroup* group = uiGroup.get()) {
        group->SetAlpha(0.0f);
    }
}

// The level may be built after the overlay, so it is looked up before the first frame.
void LowHealthImage::Start() {
    levelManager = LevelManager::Get();
}

void LowHealthImage::Update() {
    const LevelManager* level = levelManager.get();
    const PlayerCreature* hero = level != nullptr ? level->player.get() : nullptr;
    if (hero == nullptr) {
        return;
    }
    const bool low = hero->state.health < LOW_HEALTH;
    if (engine::UiGroup* group = uiGroup.get()) {
        group->SetAlpha(low ? 1.0f : 0.0f);
    }
    if (engine::Animator* pulse = animator.get()) {
        pulse->SetEnabled(low);
    }
}

} // namespace quorvale
