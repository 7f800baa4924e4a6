/*
 * Builds the on-screen controls of a level on a canvas of their own: a joystick over the whole
 * safe area, and above it a side with the weapon, item and supermode buttons and their sliders.
 * Sizes and positions are constants for a scale of 1, multiplied by the player's control size as
 * each element is made. The pictures come from a shared sheet, except for the item icons. Elements
 * are created from back to front, and the joystick component and the key bindings come last
 * because they refer to objects made before. Bindings find their controls by object name.
 */
#include "game/scenes/LevelControlsLayout.h"

#include "engine/input/InputEvent.h"
#include "engine/platform/Device.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "game/core/CreatureId.h"
#include "game/core/PrimaryWeapon.h"
#include "game/heroes/HeroSpecification.h"
#include "game/persistence/UserData.h"
#include "game/ui/common/PopUpAnimation.h"
#include "game/ui/common/SafeArea.h"
#include "game/ui/common/ScaleAnimation.h"
#include "game/ui/common/UiKit.h"
#include "game/ui/level/CircularProgressIndicator.h"
#include "game/ui/level/ControlButtons.h"
#include "game/ui/level/DynamicJoystick.h"
#include "game/ui/level/LevelControl.h"
#include "game/ui/level/ProgressSliders.h"

#include <memory>
#include <string>
#include <vector>

namespace quorvale {
namespace {

using engine::GameObject;
using engine::Key;
using engine::RectTransform;
using engine::Sprite;
using engine::Transform;
using engine::Vec2;

// The anchor of the buttons and sliders. Offsets from it have a negative x to go left into the
// screen and a positive y to go up.
constexpr Vec2 kBottomRight{1.0f, 0.0f};
// Canvas units are screen pixels at 1080 rows, so 150 units are about 9 mm on a 6-inch phone.
constexpr float kRingSize = 260.0f;
constexpr float kKnobSize = 130.0f;
// The ring's resting centre from the bottom-left corner (mirrored for left hands).
constexpr Vec2 kRingRest{330.0f, 300.0f};
// Centre of the button: with a size of 260 its edges stay 250 - 130 = 120 units from the right and
// 240 - 130 = 110 from the bottom.
constexpr Vec2 kWeaponButton{-250.0f, 240.0f};
constexpr float kWeaponButtonSize = 260.0f;
constexpr float kItemButtonSize = 170.0f;
// Drawn at half its size while resting; the supermode pulses it larger.
constexpr Vec2 kSupermodeButton{-130.0f, 560.0f};
constexpr float kSupermodeButtonSize = 400.0f;
constexpr Vec2 kSliderSize{220.0f, 26.0f};
constexpr float kCountFontSize = 44.0f;
constexpr float kSupermodePulseMin = 0.5f;
constexpr float kSupermodePulseMax = 0.58f;
constexpr float kSupermodePulseSpeed = 6.0f;

// The cells of the controls' art, in the order they are drawn.
enum class ControlArt {
    // A value is also the number of its cell in the sheet, counted row by row from 0, so a new
    // entry needs its art at the same place. Each weapon's READY must be followed directly by its
    // COOLING.
    JOYSTICK_RING,
    JOYSTICK_KNOB,
    BUTTON_FACE,
    SWORD_READY,
    SWORD_COOLING,
    AXE_READY,
    AXE_COOLING,
    BOW_READY,
    BOW_COOLING,
    SHURIKEN_READY,
    SHURIKEN_COOLING,
    MAGIC_READY,
    MAGIC_COOLING,
    SUPERMODE_READY,
    SUPERMODE_CHARGING,
};

constexpr int kArtCell = 32;
constexpr int kArtColumns = 4;

// Loads the sheet once and cuts a sprite from it on each request.
class ControlSprites {
public:
    ControlSprites() : texture_(engine::Resources::Load<engine::Texture>("Textures/level_controls")) {}

    Sprite operator[](ControlArt art) const {
        // With four columns, BOW_READY is 7, which is column 3 of row 1, so its rectangle starts
        // at x 96, y 32.
        const int n = static_cast<int>(art);
        return Sprite::Create(
            texture_, {(n % kArtColumns) * kArtCell, (n / kArtColumns) * kArtCell, kArtCell, kArtCell});
    }
    // Item icons are whole textures of their own, so this needs no sheet and no instance.
    static Sprite Item(const char* path) {
        return Sprite::Whole(engine::Resources::Load<engine::Texture>(path));
    }

private:
    std::shared_ptr<const engine::Texture> texture_;
};

// The switch has no default, so a compiler that checks switches can point out a weapon added to
// the enum but not here. The return after it covers values outside the enum with the sword.
ControlArt ReadyArtOf(PrimaryWeapon weapon) {
    switch (weapon) {
    case PrimaryWeapon::SWORD:
        return ControlArt::SWORD_READY;
    case PrimaryWeapon::AXE:
        return ControlArt::AXE_READY;
    case PrimaryWeapon::BOW:
        return ControlArt::BOW_READY;
    case PrimaryWeapon::SHURIKEN:
        return ControlArt::SHURIKEN_READY;
    case PrimaryWeapon::MAGIC:
        return ControlArt::MAGIC_READY;
    }
    return ControlArt::SWORD_READY;
}

// The cooling picture follows the ready one.
ControlArt CoolingArtOf(PrimaryWeapon weapon) {
    // For the bow this turns 7 into 8, BOW_COOLING.
    return static_cast<ControlArt>(static_cast<int>(ReadyArtOf(weapon)) + 1);
}

// Pass true only for the picture that is meant to be pressed. Pictures laid over a control pass
// false, so that they don't take the touch from the control below.
engine::Image& Picture(RectTransform& rect, const Sprite& sprite, bool catchesPointers) {
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    image.SetSprite(sprite);
    image.SetRaycastTarget(catchesPointers);
    return image;
}

RectTransform& Square(Transform& parent, const std::string& name, Vec2 anchor, Vec2 position, float size) {
    return ui::Element(parent, name, {.anchor = anchor, .position = position, .size = {size, size}});
}

// The player's control size scales every control about its anchor, on either hand.
float ControlsScale() {
    // Read once while the controls are being built; the elements keep the resulting sizes and
    // don't follow a later change of the setting.
    return ControlScale(UserData::Get().controlSize);
}

// The stick's parts; its component comes last, once the side it brings to the front exists.
struct JoystickParts {
    RectTransform& zone;
    RectTransform& tapArea;
    RectTransform& ring;
    RectTransform& knob;
};

JoystickParts AddJoystickParts(Transform& canvas, const ControlSprites& art, float scale) {
    // The whole safe screen is the stick's zone: a thumb anywhere off the buttons steers.
    RectTransform& zone = ui::SafeArea(canvas, MovementStick::OBJECT_NAME);
    // Fully transparent, but it gives the otherwise empty zone something for pointers to hit.
    zone.gameObject().AddComponent<engine::Image>(engine::Color::Clear());
    RectTransform& tapArea = ui::Filled(zone.transform(), "TapArea");
    const Vec2 screen = engine::Canvas::CurrentScreenSize();
    const engine::ScreenInsets unsafe = ui::SafeAreaInCanvasUnits(engine::Device::safeAreaInsets(), screen);
    const Vec2 zoneSize = engine::Canvas::RootPlacementFor(screen).size -
                          Vec2{unsafe.left + unsafe.right, unsafe.top + unsafe.bottom};
    // Turns the offset from the corner into one from the zone's centre, where ring and knob are
    // anchored. At scale 1 in a zone of 1920 by 1080 this is {330 - 960, 300 - 540} = {-630,
    // -240}. The insets must be taken off the size first, or the ring would rest too near the
    // screen's edge on a device with a notch.
    const Vec2 rest = kRingRest * scale - zoneSize * 0.5f;
    RectTransform& ring = Square(tapArea.transform(), "JoystickRing", {0.5f, 0.5f}, rest, kRingSize * scale);
    Picture(ring, art[ControlArt::JOYSTICK_RING], true);
    RectTransform& knob = Square(tapArea.transform(), "JoystickKnob", {0.5f, 0.5f}, rest, kKnobSize * scale);
    Picture(knob, art[ControlArt::JOYSTICK_KNOB], false);
    knob.gameObject().AddComponent<engine::UiGroup>();
    return {zone, tapArea, ring, knob};
}

// Takes the position unscaled and applies the scale itself, unlike Square, which expects scaled
// values; scaling in the caller too would apply it twice.
engine::Slider& AddSlider(Transform& parent, const std::string& name, Vec2 position, float scale,
                          engine::Color fillColor) {
    RectTransform& rect = ui::Element(
        parent, name, {.anchor = kBottomRight, .position = position * scale, .size = kSliderSize * scale});
    // Each slider stays under its button on either hand.
    SupportSwapControls(rect);
    rect.gameObject().AddComponent<engine::Image>(palette::kNight).SetRaycastTarget(false);
    RectTransform& fill = ui::Filled(rect.transform(), "Fill", 4.0f);
    fill.gameObject().AddComponent<engine::Image>(fillColor).SetRaycastTarget(false);
    // Starts fully transparent, so the slider stays unseen until its alpha is raised.
    rect.gameObject().AddComponent<engine::UiGroup>().SetAlpha(0.0f);
    auto& slider = rect.gameObject().AddComponent<engine::Slider>();
    // The slider only displays a value; the player can't drag it.
    slider.SetInteractable(false);
    slider.SetFillRect(&fill);
    return slider;
}

void AddWeaponButton(Transform& side, const ControlSprites& art, float scale) {
    // The weapon is that of the hero selected in the user data at this moment, and the button
    // keeps both of its pictures from then on.
    const PrimaryWeapon weapon =
        HeroSpecification::GetPlayerHero(UserData::Get().selectedHero, nullptr).primaryWeapon;
    RectTransform& rect =
        Square(side, "PrimaryWeaponButton", kBottomRight, kWeaponButton * scale, kWeaponButtonSize * scale);
    Picture(rect, art[ReadyArtOf(weapon)], true);
    rect.gameObject().AddComponent<engine::UiGroup>();
    rect.gameObject().AddComponent<PrimaryWeaponButton>(art[ReadyArtOf(weapon)], art[CoolingArtOf(weapon)]);
    // At scale 1 the slider's centre is at y 80 and its top at 93, just below the button's lower
    // edge at 110.
    engine::Slider& cooldown = AddSlider(side, "PrimaryWeaponCooldownSlider",
                                         {kWeaponButton.x, kWeaponButton.y - 160.0f}, scale, palette::kSky);
    cooldown.gameObject().AddComponent<PrimaryWeaponCooldownSlider>();
}

// One item button. The position is its centre at scale 1, and the name is what the desktop
// bindings look for.
struct ItemButtonPlace {
    const char* name;
    CreatureId item;
    const char* icon;
    Vec2 position;
};

void AddItemButton(Transform& side, const ControlSprites& art, const ItemButtonPlace& place, float scale) {
    RectTransform& rect =
        Square(side, place.name, kBottomRight, place.position * scale, kItemButtonSize * scale);
    Picture(rect, art[ControlArt::BUTTON_FACE], true);
    RectTransform& icon = ui::Filled(rect.transform(), "Icon", kItemButtonSize * scale * 0.2f);
    Picture(icon, ControlSprites::Item(place.icon), false);
    // Pinned by its own lower right corner to that of the button, then moved 10 units right and 6
    // down, so the number sticks out a little over the edge.
    RectTransform& count = ui::Element(rect.transform(), "Count",
                                       {.anchor = {1.0f, 0.0f},
                                        .pivot = {1.0f, 0.0f},
                                        .position = Vec2{10.0f, -6.0f} * scale,
                                        .size = Vec2{120.0f, 56.0f} * scale});
    ui::AddText(count.gameObject(), "",
                {.size = kCountFontSize * scale,
                 .alignment = engine::TextAnchor::LowerRight,
                 .catchesPointers = false});
    count.gameObject().AddComponent<PopUpAnimation>(PopUpAnimation::Type::TEXT);
    // Item buttons start fully transparent, as the sliders do.
    rect.gameObject().AddComponent<engine::UiGroup>().SetAlpha(0.0f);
    rect.gameObject().AddComponent<ItemButton>(place.item);
}

void AddSupermodeButton(Transform& side, const ControlSprites& art, float scale) {
    const float size = kSupermodeButtonSize * scale;
    RectTransform& rect = Square(side, "SupermodeButton", kBottomRight, kSupermodeButton * scale, size);
    rect.SetLocalScale(SupermodeButtonController::RESTING_SCALE);
    Picture(rect, art[ControlArt::SUPERMODE_CHARGING], true);
    RectTransform& indicator = ui::Filled(rect.transform(), "SupermodeCharge");
    // A clip as wide as the button, fixed at the bottom centre, with a height of 0 to begin with.
    // The charged picture inside has the button's full size, so it is cut off rather than
    // squashed, and nothing of it shows until the mask gets a height.
    RectTransform& mask = indicator.gameObject()
                              .scene()
                              .CreateGameObject("Mask", &indicator.transform())
                              .AddComponent<RectTransform>()
                              .Set({0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {}, {size, 0.0f});
    mask.gameObject().AddComponent<engine::RectMask>();
    RectTransform& charged = Square(mask.transform(), "Charged", {0.5f, 0.5f}, {}, size);
    Picture(charged, art[ControlArt::SUPERMODE_READY], false);
    indicator.gameObject().AddComponent<SupermodeLoadingProgressIndicator>();
    auto& pulse = rect.gameObject().AddComponent<ScaleAnimation>();
    pulse.min = kSupermodePulseMin;
    pulse.max = kSupermodePulseMax;
    pulse.speed = kSupermodePulseSpeed;
    rect.gameObject().AddComponent<SupermodeButtonController>(art[ControlArt::SUPERMODE_READY],
                                                              art[ControlArt::SUPERMODE_CHARGING]);
    // The slider's top lies at y 430 + 13 = 443 at scale 1. The button reaches down to 560 - 200 *
    // 0.58 = 444 at the peak of its pulse, so the two don't touch; a larger pulse needs a lower
    // slider.
    engine::Slider& remaining = AddSlider(
        side, "SupermodeSlider", {kSupermodeButton.x, kSupermodeButton.y - 130.0f}, scale, palette::kYellow);
    remaining.gameObject().AddComponent<SupermodeSlider>();
}

// The targets are names of objects created above, matched as text, so renaming a control means
// changing it here too. The two sticks share the ring as target, which lets the arrow keys steer
// as well as the first binding's default keys.
void BindDesktop(engine::DesktopControls& desktop) {
    desktop.BindStick({.target = "JoystickRing"});
    desktop.BindStick({.target = "JoystickRing",
                       .up = Key::Up,
                       .down = Key::Down,
                       .left = Key::Left,
                       .right = Key::Right,
                       .gamepadStick = -1});
    desktop.BindButton({"PrimaryWeaponButton", {Key::Space, Key::Return, Key::GamepadSouth}});
    desktop.BindButton({"BombButton", {Key::Num1, Key::GamepadWest}});
    desktop.BindButton({"MineButton", {Key::Num2, Key::GamepadNorth}});
    desktop.BindButton({"StoneButton", {Key::Num3, Key::GamepadEast}});
    desktop.BindButton({"SupermodeButton", {Key::LeftShift, Key::RightShift, Key::GamepadRightShoulder}});
}

} // namespace

void AddLevelControls(engine::Scene& scene) {
    const ControlSprites art;
    const float scale = ControlsScale();
    Transform& canvas =
        scene.CreateGameObject(kLevelControlsCanvasName).AddComponent<engine::Canvas>().transform();
    const JoystickParts joystick = AddJoystickParts(canvas, art, scale);
    // The buttons lie over the stick's zone; swapped controls bring them to the front as well.
    Transform& side = ui::SafeArea(canvas, DynamicJoystick::SIDE_ONE_OBJECT_NAME).transform();
    AddWeaponButton(side, art, scale);
    // The buttons fan out around the weapon button. At scale 1 the bomb's right edge is at -530 +
    // 85 = -445, clear of the weapon's left edge at -250 - 130 = -380.
    for (const ItemButtonPlace& place : {
             ItemButtonPlace{"BombButton", CreatureId::BOMB_ITEM, "Textures/bomb_item", {-530.0f, 150.0f}},
             ItemButtonPlace{"MineButton", CreatureId::MINE_ITEM, "Textures/mine_item", {-500.0f, 380.0f}},
             ItemButtonPlace{"StoneButton",
                             CreatureId::DESTROYABLE_STONE_ITEM,
                             "Textures/destroyable_stone_item",
                             {-330.0f, 540.0f}},
         }) {
        AddItemButton(side, art, place, scale);
    }
    AddSupermodeButton(side, art, scale);
    joystick.zone.gameObject().AddComponent<DynamicJoystick>(joystick.tapArea, joystick.ring, joystick.knob);
    BindDesktop(scene.GetOrAddSystem<engine::EventSystem>().desktopControls());
}

} // namespace quorvale
