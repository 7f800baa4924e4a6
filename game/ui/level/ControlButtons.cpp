/*
 * Connects the on-screen item, weapon and supermode buttons to the player's creature. Pointer
 * events pass the player's wish on to the creature, while each frame's Update reads the creature's
 * state back and sets sprites, opacity and scale from it. Components on the object are found in
 * Awake and the level manager in Start; the code tolerates each of them, and the player, being
 * absent.
 */
#include "game/ui/level/ControlButtons.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "game/creatures/player/PlayerCreature.h"
#include "game/level/LevelManager.h"
#include "game/ui/common/PopUpAnimation.h"
#include "game/ui/common/ScaleAnimation.h"
#include "game/ui/level/LevelControl.h"

#include <algorithm>

namespace quorvale {

void ItemButton::Awake() {
    uiGroup_ = gameObject().GetComponent<engine::UiGroup>();
    text_ = gameObject().GetComponentInChildren<engine::Text>();
    popUpAnimation_ = gameObject().GetComponentInChildren<PopUpAnimation>();
    if (engine::RectTransform* rect = gameObject().GetComponent<engine::RectTransform>()) {
        SupportSwapControls(*rect);
    }
}

void ItemButton::Start() {
    levelManager_ = LevelManager::Get();
}

void ItemButton::Update() {
    UpdateCountText();
    const PlayerCreature* player = PlayerOf(levelManager_);
    const float alpha = player != nullptr && player->ShouldShowItemButton(itemId) ? 1.0f : 0.0f;
    if (engine::Text* text = text_.get()) {
        engine::Color color = text->color();
        color.a = alpha;
        text->SetColor(color);
    }
    if (engine::UiGroup* group = uiGroup_.get()) {
        group->SetAlpha(alpha);
    }
}

// Shows a count of 3 as 3x and a count of 0, or no player, as an empty text.
void ItemButton::UpdateCountText() {
    const PlayerCreature* player = PlayerOf(levelManager_);
    const int count = player != nullptr ? player->inventory.Count(itemId) : 0;
    std::string shown = count <= 0 ? std::string() : std::to_string(count) + "x";
    // The first update only records the text, so the label does not pulse when the level opens.
    // After that each change pulses, from 3x to 2x as well as from 1x to nothing.
    if (lastItemCountText_.has_value() && shown != *lastItemCountText_) {
        if (PopUpAnimation* pop = popUpAnimation_.get()) {
            pop->StartAnimation();
        }
    }
    if (engine::Text* text = text_.get()) {
        text->SetText(shown);
    }
    // Moving empties the local string, so this must come after the label has been set.
    lastItemCountText_ = std::move(shown);
}

void ItemButton::OnPointerClick(const engine::PointerEvent&) {
    if (PlayerCreature* player = PlayerOf(levelManager_)) {
        player->UseItem(itemId);
    }
}

void PrimaryWeaponButton::Awake() {
    uiGroup_ = gameObject().GetComponent<engine::UiGroup>();
    image_ = gameObject().GetComponentInChildren<engine::Image>();
    if (engine::RectTransform* rect = gameObject().GetComponent<engine::RectTransform>()) {
        SupportSwapControls(*rect);
    }
}

void PrimaryWeaponButton::Start() {
    levelManager_ = LevelManager::Get();
}

void PrimaryWeaponButton::Update() {
    // Holding the button repeats the attack each frame; the creature is asked even while its
    // cooldown runs.
    if (fingersDown_ > 0) {
        Attack();
    }
    const PlayerCreature* player = PlayerOf(levelManager_);
    const bool ready = player != nullptr && player->state.attackCooldownProgress == 0.0f;
    if (engine::Image* image = image_.get()) {
        // With no player the enabled sprite stays, though the button is dimmed below because ready
        // is false.
        image->SetSprite(player == nullptr || ready ? enabledSprite : disabledSprite);
    }
    if (engine::UiGroup* group = uiGroup_.get()) {
        group->SetAlpha(ready && fingersDown_ > 0 ? 1.0f : DIMMED_ALPHA);
    }
}

void PrimaryWeaponButton::OnPointerDown(const engine::PointerEvent&) {
    ++fingersDown_;
    // Attacking here as well lets a tap that ends before the next Update still count.
    Attack();
}

void PrimaryWeaponButton::OnPointerUp(const engine::PointerEvent&) {
    // Stops at 0, since a release without a counted press would otherwise leave -1, and the next
    // held finger would bring it only to 0 and not repeat the attack.
    fingersDown_ = std::max(0, fingersDown_ - 1);
}

void PrimaryWeaponButton::Attack() {
    LevelManager* level = levelManager_.get();
    // A finger still down behind the pause dialog, or after the hero's death, swings no more.
    if (level == nullptr || level->gamePaused || level->gameOver) {
        return;
    }
    if (PlayerCreature* player = PlayerOf(levelManager_)) {
        player->UsePrimaryWeapon();
    }
}

void SupermodeButtonController::Awake() {
    image_ = gameObject().GetComponentInChildren<engine::Image>();
    scaleAnimation_ = gameObject().GetComponent<ScaleAnimation>();
    uiElement_ = gameObject().GetComponent<engine::RectTransform>();
    if (engine::RectTransform* rect = uiElement_.get()) {
        SupportSwapControls(*rect);
    }
}

void SupermodeButtonController::Start() {
    levelManager_ = LevelManager::Get();
}

void SupermodeButtonController::Update() {
    const PlayerCreature* player = PlayerOf(levelManager_);
    const bool supermode = player != nullptr && player->state.supermode;
    // A running supermode counts as ready, so the button keeps its ready picture until the mode
    // ends.
    const bool ready = supermode || (player != nullptr && player->state.canUseSupermode);
    if (engine::Image* image = image_.get()) {
        image->SetSprite(ready ? readyImage : cooldownImage);
    }
    if (ScaleAnimation* pulse = scaleAnimation_.get()) {
        pulse->SetEnabled(supermode);
    }
    // The pulse stops wherever its swing stood when it is disabled, so the resting scale is
    // written back; during supermode the scale belongs to the animation.
    if (engine::RectTransform* rect = uiElement_.get(); rect != nullptr && !supermode) {
        rect->SetLocalScale(RESTING_SCALE);
    }
}

void SupermodeButtonController::OnPointerClick(const engine::PointerEvent&) {
    if (PlayerCreature* player = PlayerOf(levelManager_)) {
        player->ActivateSupermode();
    }
}

} // namespace quorvale
