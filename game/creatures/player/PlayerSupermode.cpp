// The hero's supermode: ten seconds of a stronger, faster hero that slowly heals.
#include "game/creatures/player/PlayerCreature.h"

#include "game/core/RoutineTools.h"
#include "game/level/LevelAssets.h"

#include <algorithm>

namespace quorvale {

void PlayerCreature::ActivateSupermode() {
    if (state.supermode || !state.canUseSupermode || state.dead) {
        return;
    }
    // Both flags change before the routine starts, so a second call is turned away at the top and
    // one charge starts one supermode.
    state.supermode = true;
    if (engine::GlowOutline* glow = glowEffect.get()) {
        glow->SetEnabled(true);
    }
    state.canUseSupermode = false;
    StartRoutine(SupermodeRoutine());
}

engine::Routine PlayerCreature::SupermodeRoutine() {
    PlayLevelSound(assets ? assets->supermodeAudioSource.get() : nullptr);
    // Saved as plain values and assigned back at the end, so whatever changes these four stats in
    // between is overwritten.
    const float attackDamage = state.attackDamage;
    const float attackRecoilIntensity = state.attackRecoilIntensity;
    const float attackCooldownInSeconds = state.attackCooldownInSeconds;
    const float movementSpeed = state.movementSpeed;
    state.attackDamage *= SUPERMODE_ATTACK_FACTOR;
    state.attackRecoilIntensity *= SUPERMODE_ATTACK_FACTOR;
    // Divided, because a shorter cooldown is the stronger one: 0.6 s becomes 0.5 s.
    state.attackCooldownInSeconds /= SUPERMODE_ATTACK_FACTOR;
    state.movementSpeed *= SUPERMODE_SPEED_FACTOR;
    state.supermodeProgress = 1.0f;

    const float healing = std::min(props.maxHealth, SUPERMODE_MAX_HEALING);
    float previous = 0.0f;
    // Heals by the progress made since the last call, so the total does not depend on the number
    // of calls: with a maxHealth of 3, going from 0.4 to 0.5 heals 0.3. The captured previous
    // lives in the routine's frame and so outlasts the wait.
    auto heal = [this, healing, &previous](float progress) {
        state.supermodeProgress = progress;
        if (!state.dead) {
            Heal((progress - previous) * healing);
        }
        previous = progress;
    };
    co_await RoutineTools::Progress(SUPERMODE_SECONDS, heal);

    state.supermodeProgress = 0.0f;
    state.supermode = false;
    if (engine::GlowOutline* glow = glowEffect.get()) {
        glow->SetEnabled(false);
    }
    state.attackDamage = attackDamage;
    state.attackRecoilIntensity = attackRecoilIntensity;
    state.attackCooldownInSeconds = attackCooldownInSeconds;
    state.movementSpeed = movementSpeed;
}

} // namespace quorvale
