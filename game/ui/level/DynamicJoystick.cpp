/*
 * Turns one finger's screen position into an input vector that ends up no longer than 1.
 * OnPointerDown claims the finger, moves the tap area under it and runs OnDrag, which does the
 * arithmetic; OnPointerUp releases the finger and restores the positions saved by
 * InitializeJoystick. Awake mirrors the parts before those positions are saved, so a swapped
 * layout is also the one restored.
 */
#include "game/ui/level/DynamicJoystick.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGroup.h"
#include "game/core/Logger.h"
#include "game/persistence/UserData.h"

namespace quorvale {

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
// Input of this length or less counts as no direction at all.
constexpr float kNoInput = 0.00001f;

// Shortens a long vector without turning it: (3, 4) has length 5 and becomes (0.6, 0.8). A zero
// vector passes through, so there is no division by zero.
engine::Vec2 ClampedToOne(engine::Vec2 v) {
    const float length = v.Magnitude();
    return length > 1.0f ? v * (1.0f / length) : v;
}

} // namespace

DynamicJoystick::DynamicJoystick(engine::RectTransform& tapArea, engine::RectTransform& background,
                                 engine::RectTransform& knob)
    : background_(background), tapArea_(tapArea), knob_(knob) {}

engine::Vec2 DynamicJoystick::Normalized() const {
    return input.Magnitude() <= kNoInput ? engine::Vec2{} : input.Normalized();
}

void DynamicJoystick::Awake() {
    knobRange_ = KNOB_RANGE * ControlScale(UserData::Get().controlSize);
    LoadRequiredComponents();
    if (UserData::Get().swapControls) {
        SupportSwapControls();
    }
    InitializeJoystick();
}

void DynamicJoystick::LoadRequiredComponents() {
    baseRect_ = gameObject().GetComponent<engine::RectTransform>();
    canvas_ = gameObject().GetComponentInParent<engine::Canvas>();
    if (engine::RectTransform* knob = knob_.get()) {
        uiGroup_ = knob->gameObject().GetComponent<engine::UiGroup>();
    }
    if (!canvas_) {
        Logger::LogError("The Joystick is not placed inside a canvas");
    }
}

void DynamicJoystick::SupportSwapControls() {
    for (engine::RectTransform* part : {knob_.get(), background_.get()}) {
        if (part != nullptr) {
            const engine::Vec2 at = part->anchoredPosition();
            part->SetAnchoredPosition({-at.x, at.y});
        }
    }
    if (engine::GameObject* sideOne = scene().Find(SIDE_ONE_OBJECT_NAME)) {
        sideOne->transform().SetAsLastSibling();
    }
}

void DynamicJoystick::InitializeJoystick() {
    joystickCenter_ = {};
    engine::RectTransform* tapArea = tapArea_.get();
    engine::RectTransform* knob = knob_.get();
    engine::RectTransform* background = background_.get();
    if (tapArea == nullptr || knob == nullptr || background == nullptr) {
        return;
    }
    // With the pivot in the middle, placing the tap area at the finger centres the stick there,
    // and OnDrag can measure offsets from its position.
    tapArea->SetPivot(kCentre);
    knob->SetAnchorMin(kCentre);
    knob->SetAnchorMax(kCentre);
    knob->SetPivot(kCentre);
    // Saved after the anchors and pivots are set, since an anchored position is relative to them.
    initialKnobPosition_ = knob->anchoredPosition();
    initialBackgroundPosition_ = background->anchoredPosition();
    initialTapAreaPosition_ = tapArea->anchoredPosition();
}

void DynamicJoystick::Update() {
    if (engine::UiGroup* group = uiGroup_.get()) {
        group->SetAlpha(touchDown_ ? 1.0f : IDLE_KNOB_ALPHA);
    }
}

void DynamicJoystick::OnPointerDown(const engine::PointerEvent& event) {
    if (finger_.has_value()) {
        return;
    }
    finger_ = event.pointerId;
    touchDown_ = true;
    if (engine::RectTransform* background = background_.get()) {
        // Drops the ring's resting offset for as long as the finger is down.
        background->SetAnchoredPosition({});
    }
    if (engine::RectTransform* tapArea = tapArea_.get()) {
        tapArea->SetPosition(event.position);
    }
    joystickCenter_ = event.position;
    // The tap area now lies under the finger, so this first drag gives zero input and moves the
    // knob from its resting place to the middle.
    OnDrag(event);
}

void DynamicJoystick::OnDrag(const engine::PointerEvent& event) {
    engine::RectTransform* tapArea = tapArea_.get();
    const engine::Canvas* canvas = canvas_.get();
    if (!OwnedBy(event) || tapArea == nullptr || canvas == nullptr) {
        return;
    }
    const float scale = canvas->scaleFactor();
    const engine::Vec2 centre = tapArea->position();
    const engine::Vec2 offset = event.position - centre;
    // Screen distance becomes a fraction of the knob range, which is in canvas units. With a range
    // of 100 and a canvas scale of 2, a finger 300 to the right gives 1.5.
    input = {offset.x / (knobRange_.x * scale), offset.y / (knobRange_.y * scale)};
    // The part beyond length 1 pulls the base along. An input of 1.5 leaves 0.5, which moves the
    // base by 0.5 * 100 * 2 = 100, so the finger is again 200, one full range, from the centre.
    // Within the range this is zero and the base stays put.
    const engine::Vec2 overshoot = input - ClampedToOne(input);
    tapArea->SetPosition(joystickCenter_ +
                         engine::Vec2{overshoot.x * knobRange_.x, overshoot.y * knobRange_.y} * scale);
    joystickCenter_ = tapArea->position();
    FormatInput(input.Magnitude(), input.Normalized());
    if (engine::RectTransform* knob = knob_.get()) {
        knob->SetAnchoredPosition({input.x * knobRange_.x, input.y * knobRange_.y});
    }
}

// Only input beyond the unit circle is replaced by its direction; a half push keeps its strength
// of 0.5.
void DynamicJoystick::FormatInput(float magnitude, engine::Vec2 normalised) {
    if (magnitude > 1.0f) {
        input = normalised;
    }
}

void DynamicJoystick::OnPointerUp(const engine::PointerEvent& event) {
    if (!OwnedBy(event)) {
        return;
    }
    finger_.reset();
    touchDown_ = false;
    // No further drag follows the release, so without this the last direction would go on
    // steering.
    input = {};
    if (engine::RectTransform* tapArea = tapArea_.get()) {
        tapArea->SetAnchoredPosition(initialTapAreaPosition_);
    }
    if (engine::RectTransform* background = background_.get()) {
        background->SetAnchoredPosition(initialBackgroundPosition_);
    }
    if (engine::RectTransform* knob = knob_.get()) {
        knob->SetAnchoredPosition(initialKnobPosition_);
    }
}

} // namespace quorvale
