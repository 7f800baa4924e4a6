/*
 * Builds a collectible from a sprite, a circular trigger and its animations, then reacts to the
 * first touch by the hero. OnTriggerEnter drives the pickup: it marks the item collected, counts
 * it in the hero's inventory, plays the sound, starts the fly-up and schedules the removal.
 * Subclasses change single steps through the virtual getters and hooks, which are asked while the
 * components are built or during the pickup. FlickerAfterSeconds stands apart from this as a
 * routine that swaps the animator after a wait.
 */
#include "game/creatures/player/ItemCreature.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/creatures/player/PlayerCreature.h"
#include "game/level/LevelAssets.h"
#include "game/ui/common/AudioSourceExtension.h"
#include "game/ui/common/ScaleAnimation.h"

namespace quorvale {

CreatureProperties ItemCreature::GetCreatureProperties() {
    CreatureProperties properties;
    properties.initialScale = 0.5f;
    return properties;
}

void ItemCreature::AddRequiredComponents() {
    AddSprite(GetItemTexture(), SortingLayerId::GAME_ELEMENTS, false);
    AddPhysicsBody({});
    AddCircleShape({.isTrigger = true, .radius = PICKUP_RADIUS});
    if (ShouldAddScaleAnimation()) {
        AddScaleAnimation();
    }
    AddFlyUpDisappearAnimation();
    if (auto controller = GetAnimator()) {
        AddAnimator(std::move(controller));
    }
}

void ItemCreature::AddScaleAnimation() {
    auto& pulse = gameObject().AddComponent<ScaleAnimation>();
    // With the default scale of 0.5 the item pulses between 0.5 and 0.6; a subclass with another
    // initialScale moves both ends.
    pulse.min = props.initialScale;
    pulse.max = props.initialScale * PULSE_FACTOR;
    pulse.speed = PULSE_SPEED;
}

void ItemCreature::AddFlyUpDisappearAnimation() {
    auto& flyUp = gameObject().AddComponent<FlyUpDisappearAnimation>();
    flyUp.type = FlyUpDisappearAnimation::Type::INGAME;
    flyUp.min = 0.0f;
    flyUp.max = 1.0f;
    flyUp.speed = FLY_UP_SPEED;
    flyUp.waitUntilDisappearing = 0.0f;
    // Kept so that OnPlayerCollectedItem can start the animation on pickup.
    flyUpDisappearAnimation = flyUp;
}

std::shared_ptr<const engine::AnimatorController> ItemCreature::GetAnimator() {
    return nullptr;
}

std::shared_ptr<const engine::Texture> ItemCreature::GetItemTexture() {
    return assets ? assets->placeholder16x16Texture : nullptr;
}

void ItemCreature::OnPlayerCollectedItem(PlayerCreature&) {
    if (FlyUpDisappearAnimation* flyUp = flyUpDisappearAnimation.get()) {
        flyUp->StartAnimation();
    }
}

void ItemCreature::OnAddToInventory(PlayerCreature& player) {
    player.inventory.Add(serializable.id);
}

bool ItemCreature::ShouldAddScaleAnimation() {
    return true;
}

bool ItemCreature::ShouldAddToInventory() {
    return true;
}

engine::AudioSource* ItemCreature::GetCollectSound() {
    return assets ? assets->collectItemAudioSource.get() : nullptr;
}

void ItemCreature::OnTriggerEnter(engine::Collider2D& other) {
    auto* player = other.gameObject().GetComponent<PlayerCreature>();
    if (player == nullptr || collected || player->serializable.id != CreatureId::PLAYER) {
        return;
    }
    // Set before the hooks run, because the item stays in the level for another second and may be
    // touched again.
    collected = true;
    if (ShouldAddToInventory()) {
        OnAddToInventory(*player);
    }
    if (engine::AudioSource* sound = GetCollectSound()) {
        AudioSourceExtension::PlaySound(*sound);
    }
    OnPlayerCollectedItem(*player);
    RemoveFromLevelAfterSeconds(REMOVE_AFTER_PICKUP_SECONDS);
}

void ItemCreature::FlickerAfterSeconds(int seconds) {
    StartRoutine(FlickerAfterSecondsRoutine(seconds));
}

engine::Routine ItemCreature::FlickerAfterSecondsRoutine(int seconds) {
    co_await engine::Wait(static_cast<float>(seconds));
    // The old animator goes first and the frame is allowed to end before the new one is added, so
    // the object does not carry both at once.
    if (engine::Animator* old = animator.get()) {
        scene().DestroyImmediate(*old);
        co_await engine::EndOfFrame();
    }
    AddAnimator(assets ? assets->flickeringAnimator : nullptr);
}

} // namespace quorvale
