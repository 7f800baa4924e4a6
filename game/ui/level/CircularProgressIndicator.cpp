/*
 * Turns a subclass's progress into a mask height and a picture offset every frame. Awake has to
 * find both rects and the picture's full height first, because that height scales both results.
 * Start fetches the level through which the supermode variant reaches its player.
 */
#include "game/ui/level/CircularProgressIndicator.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "game/creatures/player/PlayerCreature.h"
#include "game/level/LevelManager.h"
#include "game/ui/level/LevelControl.h"

namespace quorvale {

void CircularProgressIndicator::Awake() {
    if (engine::RectMask* mask = gameObject().GetComponentInChildren<engine::RectMask>()) {
        mask_ = mask->gameObject().GetComponent<engine::RectTransform>();
    }
    if (engine::Image* image = gameObject().GetComponentInChildren<engine::Image>()) {
        image_ = image->gameObject().GetComponent<engine::RectTransform>();
    }
    // The full height is taken once, so a later resize of the picture is not followed.
    if (const engine::RectTransform* image = image_.get()) {
        initialImageHeight_ = image->size().y;
    }
}

void CircularProgressIndicator::Start() {
    levelManager_ = LevelManager::Get();
}

void CircularProgressIndicator::Update() {
    engine::RectTransform* mask = mask_.get();
    engine::RectTransform* image = image_.get();
    if (mask == nullptr || image == nullptr) {
        return;
    }
    const float progress = GetProgress();
    const float height = initialImageHeight_;
    mask->SetSize({mask->size().x, progress * height});
    // At progress 0.25 and height 80 the mask is 20 high and the picture rises by 30, half of the
    // 60 that is hidden.
    image->SetAnchoredPosition({0.0f, (1.0f - progress) * height * 0.5f});
}

float SupermodeLoadingProgressIndicator::GetProgress() const {
    const PlayerCreature* player = PlayerOf(levelManager());
    return player != nullptr ? player->state.supermodeLoadingProgress : 0.0f;
}

} // namespace quorvale
