#pragma once

#include "engine/render/Sprite.h"
#include "game/core/CreatureId.h"

#include <optional>

namespace quorvale {

class LevelAssets;

// What the creature brush shows for each kind: the kind's own texture, or the first frame its
// animator starts with. None where the assets lack it.
std::optional<engine::Sprite> CreatureBrushPicture(const LevelAssets& assets, CreatureId id);

} // namespace quorvale
