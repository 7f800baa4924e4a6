#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/creatures/CreatureController.h"
#include "game/ui/common/FlyUpDisappearAnimation.h"

#include <memory>

namespace quorvale {

class PlayerCreature;

// Something lying in the arena for the hero to pick up by touching it. Once collected it flies up,
// fades and is removed a second later; it is collected at most once.
class ItemCreature : public CreatureController {
public:
    static constexpr float PICKUP_RADIUS = 0.6f;
    static constexpr float PULSE_FACTOR = 1.2f;
    static constexpr float PULSE_SPEED = 3.0f;
    static constexpr float FLY_UP_SPEED = 3.0f;
    static constexpr float REMOVE_AFTER_PICKUP_SECONDS = 1.0f;

    engine::Weak<FlyUpDisappearAnimation> flyUpDisappearAnimation;
    bool collected = false;

    CreatureProperties GetCreatureProperties() override;
    void AddRequiredComponents() override;
    // None by default.
    virtual std::shared_ptr<const engine::AnimatorController> GetAnimator();
    virtual std::shared_ptr<const engine::Texture> GetItemTexture();
    // Runs after the item went to the inventory and its sound played; the base starts the fly-up.
    virtual void OnPlayerCollectedItem(PlayerCreature& player);
    virtual void OnAddToInventory(PlayerCreature& player);
    virtual bool ShouldAddScaleAnimation();
    virtual bool ShouldAddToInventory();
    virtual engine::AudioSource* GetCollectSound();

    // Only the hero's own collider collects.
    void OnTriggerEnter(engine::Collider2D& other) override;

    // After the whole seconds the item's animator is replaced by the flickering one: the warning
    // that dropped loot is about to go.
    void FlickerAfterSeconds(int seconds);

private:
    void AddScaleAnimation();
    void AddFlyUpDisappearAnimation();
    engine::Routine FlickerAfterSecondsRoutine(int seconds);
};

} // namespace quorvale
