#pragma once

#include "engine/scene/Object.h"

namespace engine {
class RectTransform;
} // namespace engine

namespace quorvale {

class LevelManager;
class PlayerCreature;

// The level's hero, or null before it is placed or when there is no level.
PlayerCreature* PlayerOf(const engine::Weak<LevelManager>& levelManager);

// Left-handed play: a button anchored to the bottom-right corner moves to the same distance from
// the bottom-left corner. Only when the player asked for swapped controls.
void SupportSwapControls(engine::RectTransform& rect);

} // namespace quorvale
