#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerHandler.h"
#include "game/core/CreatureId.h"

#include <optional>
#include <string>

namespace engine {
class Image;
class RectTransform;
class Text;
class UiGroup;
} // namespace engine

namespace quorvale {

class LevelManager;
class PopUpAnimation;
class ScaleAnimation;

// A bomb, mine or stone button: shows the count, pops when it changes and hides at zero.
class ItemButton : public engine::Component, public engine::PointerHandler {
public:
    explicit ItemButton(CreatureId itemId) : itemId(itemId) {}

    // Read afresh on each update and click, so a new value takes effect without any further call.
    CreatureId itemId;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    void UpdateCountText();

    engine::Weak<LevelManager> levelManager_;
    engine::Weak<engine::UiGroup> uiGroup_;
    engine::Weak<engine::Text> text_;
    engine::Weak<PopUpAnimation> popUpAnimation_;
    // No value until the first update, which tells a first text from a changed one; a held empty
    // string means a count of zero.
    std::optional<std::string> lastItemCountText_;
};

// Attacks with the hero's weapon as the finger goes down, and again whenever the cooldown allows
// while it stays down; dimmed while the weapon cools down or the button is not held.
class PrimaryWeaponButton : public engine::Component, public engine::PointerHandler {
public:
    // Alpha of the group unless the weapon is ready and the button is held.
    static constexpr float DIMMED_ALPHA = 0.6f;

    PrimaryWeaponButton(engine::Sprite enabledSprite, engine::Sprite disabledSprite)
        : enabledSprite(std::move(enabledSprite)), disabledSprite(std::move(disabledSprite)) {}

    engine::Sprite enabledSprite;
    engine::Sprite disabledSprite;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

private:
    void Attack();

    engine::Weak<LevelManager> levelManager_;
    engine::Weak<engine::UiGroup> uiGroup_;
    engine::Weak<engine::Image> image_;
    // Fingers (and keys, which press it through virtual fingers) on the button now.
    int fingersDown_ = 0;
};

// Starts the supermode once charged; pulses while it lasts.
class SupermodeButtonController : public engine::Component, public engine::PointerHandler {
public:
    // Half size in x and y, applied whenever the supermode is off.
    static constexpr engine::Vec3 RESTING_SCALE{0.5f, 0.5f, 1.0f};

    SupermodeButtonController(engine::Sprite readyImage, engine::Sprite cooldownImage)
        : readyImage(std::move(readyImage)), cooldownImage(std::move(cooldownImage)) {}

    engine::Sprite readyImage;
    engine::Sprite cooldownImage;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    engine::Weak<LevelManager> levelManager_;
    engine::Weak<engine::Image> image_;
    engine::Weak<ScaleAnimation> scaleAnimation_;
    // The button's own rect, both mirrored for swapped controls and scaled back to rest.
    engine::Weak<engine::RectTransform> uiElement_;
};

} // namespace quorvale
