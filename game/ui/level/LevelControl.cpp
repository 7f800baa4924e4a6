/*
 * Helpers shared by the level's controls: a null-tolerant path from level to player, and the
 * mirroring of a button's rect.
 */
#include "game/ui/level/LevelControl.h"

#include "engine/ui/RectTransform.h"
#include "game/creatures/player/PlayerCreature.h"
#include "game/level/LevelManager.h"
#include "game/persistence/UserData.h"

namespace quorvale {

PlayerCreature* PlayerOf(const engine::Weak<LevelManager>& levelManager) {
    const LevelManager* level = levelManager.get();
    return level != nullptr ? level->player.get() : nullptr;
}

void SupportSwapControls(engine::RectTransform& rect) {
    if (!UserData::Get().swapControls) {
        return;
    }
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({0.0f, 0.0f});
    const engine::Vec2 at = rect.anchoredPosition();
    // An x of -120 from the right edge becomes 120 from the left. A second call would negate it
    // again, so call this once per rect.
    rect.SetAnchoredPosition({-at.x, at.y});
}

} // namespace quorvale
