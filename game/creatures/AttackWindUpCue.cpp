/*
 * Adds a glow outline to its object and shows it while the creature attacks.
 */
#include "game/creatures/AttackWindUpCue.h"

#include "engine/render/GlowOutline.h"
#include "engine/scene/GameObject.h"
#include "game/creatures/CreatureController.h"

namespace quorvale {

AttackWindUpCue::AttackWindUpCue(CreatureController& creature) : creature_(&creature) {}

void AttackWindUpCue::Awake() {
    auto& glow = gameObject().AddComponent<engine::GlowOutline>();
    glow.SetColor(WARNING_COLOR);
    glow.SetWidth(OUTLINE_WIDTH);
    // Stays off until the first LateUpdate decides.
    glow.SetEnabled(false);
    glow_ = glow;
}

void AttackWindUpCue::LateUpdate() {
    const CreatureController* creature = creature_.get();
    if (engine::GlowOutline* glow = glow_.get()) {
        // Recomputed on every call, so the outline also goes out when the creature dies mid-attack
        // or no longer exists.
        glow->SetEnabled(creature != nullptr && !creature->state.dead && creature->IsAttacking());
    }
}

} // namespace quorvale
