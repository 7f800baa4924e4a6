/*
 * Builds the small pieces the menu's screens are put together from: sprites cut from a sheet,
 * icons, two kinds of button and a switch. The caller makes and sizes the rectangle, and each
 * function fills it with child elements and returns the component the caller needs, such as the
 * Button to listen to. Icons, tracks and knobs ignore pointers, so that a press reaches the object
 * that carries the Button or Toggle. Captions are created empty and get their words through a
 * TextLocalizer with the given key.
 */
#include "game/scenes/MenuLayoutWidgets.h"

#include "assets/Palette.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/ui/common/TextLocalizer.h"

namespace quorvale {
namespace {

constexpr int kIconCell = 16;
// The gold coin's first spin frame in the coin sheet (third row from the bottom).
constexpr engine::RectInt kGoldCoinCell{0, 2 * kIconCell, kIconCell, kIconCell};

} // namespace

// The enum value is the column in a single row of 16-pixel cells: SHOP is 3, so its rectangle
// starts at x = 48. Reordering MenuIcon therefore changes the pictures.
engine::Sprite IconSprite(MenuIcon icon) {
    const int cell = static_cast<int>(icon);
    return engine::Sprite::Create(engine::Resources::Load<engine::Texture>("Textures/menu_icons"),
                                  {cell * kIconCell, 0, kIconCell, kIconCell});
}

engine::Sprite CoinSprite() {
    return engine::Sprite::Create(engine::Resources::Load<engine::Texture>("Textures/coin_item"),
                                  kGoldCoinCell);
}

engine::Image& AddIcon(engine::Transform& parent, MenuIcon icon, float size) {
    engine::RectTransform& rect = ui::Element(parent, "Icon", {.size = {size, size}});
    auto& image = rect.gameObject().AddComponent<engine::Image>(IconSprite(icon));
    image.SetRaycastTarget(false);
    return image;
}

engine::Button& AddIconButton(engine::RectTransform& rect, engine::Color face, MenuIcon icon, const char* key,
                              float fontSize) {
    engine::RectTransform& inside = ui::AddBlock(rect, {.face = face});
    // The icon follows the button's height, so `rect` must have its size before the call. A height
    // of 100 gives an icon of 55, centred 57.5 from the left edge, and a caption that starts at
    // 95.
    const float iconSize = rect.size().y * 0.55f;
    engine::RectTransform& iconSlot = ui::Element(
        inside.transform(), "IconSlot", {.anchor = {0, 0.5f}, .position = {iconSize * 0.5f + 30.0f, 0}});
    AddIcon(iconSlot.transform(), icon, iconSize);
    engine::RectTransform& caption = ui::Element(inside.transform(), "Caption", {});
    caption.Stretch(iconSize + 40.0f, 0, 16, 0);
    ui::AddText(
        caption.gameObject(), "",
        {.size = fontSize, .horizontal = engine::HorizontalOverflow::Overflow, .catchesPointers = false});
    caption.gameObject().AddComponent<TextLocalizer>(key);
    return rect.gameObject().AddComponent<engine::Button>();
}

engine::Button& AddTextButton(engine::RectTransform& rect, engine::Color face, const char* key,
                              float fontSize) {
    ui::AddBlock(rect, {.face = face});
    engine::Button& button =
        ui::AddButton(rect, "", {.size = fontSize, .horizontal = engine::HorizontalOverflow::Overflow});
    // Here the localizer sits on the button's own object; in AddIconButton it sits on the
    // caption's.
    rect.gameObject().AddComponent<TextLocalizer>(key);
    return button;
}

engine::Toggle& AddSwitch(engine::RectTransform& owner, const ui::Place& trackPlace) {
    engine::RectTransform& track = ui::Element(owner.transform(), "Track", trackPlace);
    ui::AddPanel(track.gameObject(), {.color = palette::kSlate, .texel = 5.0f});
    track.gameObject().GetComponent<engine::Image>()->SetRaycastTarget(false);
    // Leaves 8 units above and below the knob, and the offsets below leave the same 8 at its end.
    // A track 80 high gets a knob of 64 whose centre is 40 from the end.
    const float knob = trackPlace.size.y - 16.0f;
    engine::RectTransform& on =
        ui::Element(track.transform(), "On",
                    {.anchor = {1, 0.5f}, .position = {-(knob * 0.5f + 8), 0}, .size = {knob, knob}});
    ui::AddPanel(on.gameObject(), {.color = palette::kLime, .texel = 5.0f}).SetRaycastTarget(false);
    engine::RectTransform& off =
        ui::Element(track.transform(), "Off",
                    {.anchor = {0, 0.5f}, .position = {knob * 0.5f + 8, 0}, .size = {knob, knob}});
    ui::AddPanel(off.gameObject(), {.color = palette::kGrey, .texel = 5.0f}).SetRaycastTarget(false);
    auto& toggle = owner.gameObject().AddComponent<engine::Toggle>();
    // Both knobs exist from the start; the toggle is given the "on" object first and the "off"
    // object second.
    toggle.SetGraphics(&on.gameObject(), &off.gameObject());
    return toggle;
}

} // namespace quorvale
