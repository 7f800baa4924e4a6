#pragma once

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "game/ui/common/UiKit.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Toggle;
class Transform;
} // namespace engine

namespace quorvale {

// The cells of Textures/menu_icons.
enum class MenuIcon {
    SETTINGS = 0,
    QUESTS = 1,
    START = 2,
    SHOP = 3,
    CLOSE = 4,
    STAR = 5,
    LICENSES = 6,
    IMPRINT = 7
};

engine::Sprite IconSprite(MenuIcon icon);
// The gold coin of the level's coin sheet.
engine::Sprite CoinSprite();
// A square icon centred in the parent.
engine::Image& AddIcon(engine::Transform& parent, MenuIcon icon, float size);
// A coloured block with an icon on the left and a localised caption.
engine::Button& AddIconButton(engine::RectTransform& rect, engine::Color face, MenuIcon icon, const char* key,
                              float fontSize);
// A plain coloured block with a localised caption.
engine::Button& AddTextButton(engine::RectTransform& rect, engine::Color face, const char* key,
                              float fontSize);
// Makes `owner` (which catches pointers) an on/off switch, drawn as a track at `trackPlace` inside it
// with a knob at the right end (on, green) or the left (off, grey).
engine::Toggle& AddSwitch(engine::RectTransform& owner, const ui::Place& trackPlace);

} // namespace quorvale
