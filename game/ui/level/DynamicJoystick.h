#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerHandler.h"
#include "game/creatures/player/MovementStick.h"

#include <cstdint>
#include <optional>

namespace engine {
class Canvas;
class RectTransform;
class UiGroup;
} // namespace engine

namespace quorvale {

// The floating stick: its base jumps to the finger that goes down on its zone and is pulled along
// when the finger goes beyond the knob's range. One finger owns it from down to up; others that
// land on the zone meanwhile are ignored.
class DynamicJoystick : public MovementStick, public engine::PointerHandler {
public:
    static constexpr engine::Vec2 KNOB_RANGE{100.0f, 100.0f};
    static constexpr float IDLE_KNOB_ALPHA = 0.6f;
    static constexpr const char* SIDE_ONE_OBJECT_NAME = "SideOne";

    // The tap area holds the ring and the knob; the knob carries a UI group.
    DynamicJoystick(engine::RectTransform& tapArea, engine::RectTransform& background,
                    engine::RectTransform& knob);

    engine::Vec2 input;

    // KNOB_RANGE at the player's control size, so a larger stick feels the same.
    engine::Vec2 knobRange() const { return knobRange_; }

    float Horizontal() const { return input.x; }
    float Vertical() const { return input.y; }
    float HorizontalNormalized() const { return Normalized().x; }
    float VerticalNormalized() const { return Normalized().y; }
    bool touchDown() const { return touchDown_; }
    engine::Vec2 NormalizedDirection() const override { return Normalized(); }

    static DynamicJoystick* Get() { return FindSingleton<DynamicJoystick>(OBJECT_NAME); }

    void Awake() override;
    void Update() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

private:
    engine::Vec2 Normalized() const;
    void LoadRequiredComponents();
    void SupportSwapControls();
    void InitializeJoystick();
    void FormatInput(float magnitude, engine::Vec2 normalised);
    bool OwnedBy(const engine::PointerEvent& event) const { return finger_ == event.pointerId; }

    engine::Weak<engine::RectTransform> background_;
    engine::Weak<engine::RectTransform> tapArea_;
    engine::Weak<engine::RectTransform> knob_;
    engine::Weak<engine::RectTransform> baseRect_;
    engine::Weak<engine::Canvas> canvas_;
    engine::Weak<engine::UiGroup> uiGroup_;
    engine::Vec2 initialBackgroundPosition_;
    engine::Vec2 initialTapAreaPosition_;
    engine::Vec2 initialKnobPosition_;
    engine::Vec2 knobRange_ = KNOB_RANGE;
    engine::Vec2 joystickCenter_;
    bool touchDown_ = false;
    std::optional<int64_t> finger_;
};

} // namespace quorvale
