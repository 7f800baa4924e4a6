/*
 * Drives a slider from the hero's state each frame. The base class finds its parts, reads the
 * state and sets both slider and visibility, while a subclass only picks the progress to invert
 * through ValueOf.
 */
#include "game/ui/level/ProgressSliders.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiGroup.h"
#include "game/creatures/player/PlayerCreature.h"
#include "game/level/LevelManager.h"
#include "game/ui/level/LevelControl.h"

namespace quorvale {

void ProgressSlider::Awake() {
    slider_ = gameObject().GetComponentInChildren<engine::Slider>();
    uiGroup_ = gameObject().GetComponent<engine::UiGroup>();
}

void ProgressSlider::Start() {
    levelManager_ = LevelManager::Get();
}

void ProgressSlider::Update() {
    const PlayerCreature* player = PlayerOf(levelManager_);
    if (player == nullptr) {
        return;
    }
    const float value = ValueOf(player->state);
    if (engine::UiGroup* group = uiGroup_.get()) {
        // The comparison is exact: a value of 0.999 is still shown. Only the alpha changes, so
        // Update goes on and can show the slider again.
        group->SetAlpha(value == 0.0f || value == 1.0f ? 0.0f : 1.0f);
    }
    if (engine::Slider* slider = slider_.get()) {
        slider->SetValueWithoutNotify(value);
    }
}

float PrimaryWeaponCooldownSlider::ValueOf(const CreatureState& state) const {
    return 1.0f - state.attackCooldownProgress;
}

float SupermodeSlider::ValueOf(const CreatureState& state) const {
    return 1.0f - state.supermodeProgress;
}

} // namespace quorvale
