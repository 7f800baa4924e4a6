#pragma once

#include "engine/render/Sprite.h"
#include "game/core/HeroId.h"
#include "game/core/MapId.h"
#include "game/core/UpgradeId.h"

namespace quorvale {

// The pictures of the menu's cards and of the buy dialog, cut from their sheets
// Textures/menu_heroes, menu_maps and menu_card_icons.
enum class CardIconId { COIN = 0, MORE_COINS = 1, LOCK = 2, CROWN = 3 };

engine::Sprite HeroPortrait(HeroId id);
engine::Sprite OrmundLynxPortrait();
engine::Sprite MapPicture(MapId id);
engine::Sprite CardIcon(CardIconId id);
engine::Sprite UpgradeSymbol(UpgradeId id);

} // namespace quorvale
