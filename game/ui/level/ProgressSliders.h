#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Slider;
class UiGroup;
} // namespace engine

namespace quorvale {

class LevelManager;
struct CreatureState;

// A 0..1 slider that shows one progress of the hero and hides while it stands still at either end.
class ProgressSlider : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

protected:
    // The slider's value: 1 - the hero's progress of what it shows.
    virtual float ValueOf(const CreatureState& state) const = 0;

private:
    engine::Weak<engine::Slider> slider_;
    engine::Weak<LevelManager> levelManager_;
    engine::Weak<engine::UiGroup> uiGroup_;
};

// Fills from empty to full while the weapon cools down.
class PrimaryWeaponCooldownSlider : public ProgressSlider {
protected:
    float ValueOf(const CreatureState& state) const override;
};

// Empties from full over the supermode.
class SupermodeSlider : public ProgressSlider {
protected:
    float ValueOf(const CreatureState& state) const override;
};

} // namespace quorvale
