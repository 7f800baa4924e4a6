#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiCallback.h"

namespace engine {

// A tappable control. It clicks when a pointer goes down and comes up on it while it is usable
// (interactable itself and inside no group that is not). While held it darkens the graphics on its
// own object; when not usable it greys them. A pointer that starts to scroll a parent leaves it.
class Button : public Component, public PointerHandler {
public:
    static constexpr Color kPressedTint{0.7f, 0.7f, 0.7f, 1.0f};
    static constexpr Color kDisabledTint{0.6f, 0.6f, 0.6f, 0.5f};

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // Interactable and inside no group that forbids it.
    bool IsUsable() const;
    bool pressed() const { return pressCount_ > 0; }

    UiCallback<> onClick;
    UiCallback<> onPointerDown;
    UiCallback<> onPointerUp;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;
    bool takesDrags() const override { return false; }
    void LateUpdate() override;

private:
    bool interactable_ = true;
    int pressCount_ = 0;
};

} // namespace engine
