/*
 * Opens the level under different comfort settings and checks geometry, stick input and highlights
 * by numbers instead of pictures. The layout tests open the level twice, once for a baseline and
 * once with the setting under test, and compare the rectangles of the same named objects. The
 * crowd tests place creatures near the hero and step the game frame by frame. Settings are
 * process-wide and are applied before OpenLevel builds the interface.
 */
#include "LevelSceneFixture.h"

#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/render/GlowOutline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CreatureId.h"
#include "game/creatures/AttackWindUpCue.h"
#include "game/creatures/player/HeroCrowdHighlight.h"
#include "game/level/CreaturesManager.h"
#include "game/level/SerializableCreature.h"
#include "game/ui/common/SafeArea.h"
#include "game/ui/level/DynamicJoystick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace quorvale {
namespace {

using engine::InputEvent;
using engine::Rect;
using engine::ScreenInsets;
using engine::Vec2;

// Everything of the level's interface that a thumb or an eye must reach.
const std::vector<const char*> kEdgeElements = {
    "JoystickRing",   "PrimaryWeaponButton", "BombButton",  "MineButton",
    "StoneButton",    "SupermodeButton",     "ScoreText",   "CoinsText",
    "CoinIcon",       "PlayerHealthDisplay", "PauseButton", "PrimaryWeaponCooldownSlider",
    "SupermodeSlider"};

class ComfortLevel : public LevelSceneFixture {
protected:
    static constexpr Vec2 kScreen{2340.0f, 1080.0f};

    ComfortLevel() : LevelSceneFixture(kScreen) {}
    // Baselines are measured without insets and at the normal size, so whatever a test changed
    // goes back here, also after a failed assertion.
    ~ComfortLevel() override {
        engine::LaunchOptions::Current().safeArea = {};
        UserData::Get().SaveControlSize(ControlSize::NORMAL);
        UserData::Get().SaveReadableCrowds(false);
    }

    // A missing object records a failure and yields an empty rectangle, so a caller's loop can go
    // on to the other names.
    Rect ScreenRect(const char* name) {
        engine::GameObject* object = Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object != nullptr ? object->GetComponent<engine::RectTransform>()->screenRect() : Rect{};
    }
    // The touch id is 1 throughout, so down, move and up form one gesture, and each event gets a
    // frame of its own to take effect.
    void Finger(InputEvent::Type type, Vec2 at) {
        engine::Input::Inject(InputEvent::Touch(type, 1, at));
        Step();
    }
    CreatureController& AddCreature(CreatureId id, Vec2 at) {
        CreatureController* creature =
            LevelManager::Get()->creaturesManager->Add(SerializableCreature{id, at.x, at.y, nullptr}, true);
        EXPECT_NE(creature, nullptr);
        return *creature;
    }
};

struct SizeCase {
    ControlSize size;
    bool leftHanded;
};

void PrintTo(const SizeCase& c, std::ostream* out) {
    *out << static_cast<int>(c.size) << (c.leftHanded ? " left" : " right");
}

class ControlSizes : public ComfortLevel, public ::testing::WithParamInterface<SizeCase> {};

// Sizes, distances from the corners and the stick's range all grow alike, so the layout and the
// feel stay those of the normal size, on either hand.
TEST_P(ControlSizes, ScaleTheControlsAboutTheirCornersAndTheStickRange) {
    OpenLevel(GetParam().leftHanded);
    // Rectangles are kept by value, because the level is opened again before they are compared.
    const Rect ring = ScreenRect("JoystickRing");
    const Rect weapon = ScreenRect("PrimaryWeaponButton");
    const Rect bomb = ScreenRect("BombButton");
    UserData::Get().SaveControlSize(GetParam().size);
    OpenLevel(GetParam().leftHanded);
    const float k = ControlScale(GetParam().size);

    // Measured from the corner each control hangs from: the stick's on the left, the buttons'
    // on the right (mirrored for the left hand).
    auto fromCorner = [](Rect r, bool left) {
        // For a control on the right the distance runs to the right edge: a centre at x = 2040 is
        // 2340 - 2040 = 300 away. y counts from the bottom on either side and needs no mirroring.
        return Vec2{left ? r.center().x : kScreen.x - r.center().x, r.center().y};
    };
    const bool buttonsLeft = GetParam().leftHanded;
    const bool stickLeft = !GetParam().leftHanded;
    for (auto [before, name, left] :
         {std::tuple{ring, "JoystickRing", stickLeft}, std::tuple{weapon, "PrimaryWeaponButton", buttonsLeft},
          std::tuple{bomb, "BombButton", buttonsLeft}}) {
        const Rect after = ScreenRect(name);
        EXPECT_NEAR(after.width, before.width * k, 0.5f) << name;
        const Vec2 was = fromCorner(before, left);
        const Vec2 is = fromCorner(after, left);
        EXPECT_NEAR(is.x, was.x * k, 0.5f) << name;
        EXPECT_NEAR(is.y, was.y * k, 0.5f) << name;
    }

    // Fetched after the second OpenLevel, so that this is the stick of the resized interface.
    DynamicJoystick& stick = *DynamicJoystick::Get();
    EXPECT_EQ(stick.knobRange(), DynamicJoystick::KNOB_RANGE * k);
    const Vec2 field{1200.0f, 600.0f};
    engine::RectTransform& tapArea = *Find("TapArea")->GetComponent<engine::RectTransform>();
    Finger(InputEvent::Type::TouchDown, field);
    // Half the range gives half the deflection: 50 * k out of 100 * k.
    Finger(InputEvent::Type::TouchMove, field + Vec2{50.0f * k, 0});
    EXPECT_NEAR(stick.Horizontal(), 0.5f, 1e-4f);
    // The finger is now 250 * k from where it went down. The knob stops at its range of 100 * k
    // and the tap area follows by the other 150 * k, so the deflection stays at 1.
    Finger(InputEvent::Type::TouchMove, field + Vec2{250.0f * k, 0});
    EXPECT_NEAR(stick.Horizontal(), 1.0f, 1e-4f);
    EXPECT_NEAR(tapArea.position().x, field.x + 150.0f * k, 1e-3f);
    EXPECT_NEAR(Find("JoystickKnob")->GetComponent<engine::RectTransform>()->anchoredPosition().x, 100.0f * k,
                1e-3f);
    Finger(InputEvent::Type::TouchUp, field + Vec2{250.0f * k, 0});
}

INSTANTIATE_TEST_SUITE_P(EverySize, ControlSizes,
                         ::testing::Values(SizeCase{ControlSize::SMALL, false},
                                           SizeCase{ControlSize::SMALL, true},
                                           SizeCase{ControlSize::LARGE, false},
                                           SizeCase{ControlSize::LARGE, true}));

// The insets run left, top, right, bottom, with one side non-zero in each case. NearestToNotch
// relies on that to choose its edge.
struct NotchCase {
    const char* side;
    ScreenInsets insets;
    bool leftHanded;
};

void PrintTo(const NotchCase& c, std::ostream* out) {
    *out << c.side << (c.leftHanded ? " left-handed" : "");
}

class SafeAreas : public ComfortLevel, public ::testing::WithParamInterface<NotchCase> {
protected:
    // The nearest any element comes to the notched edge.
    float NearestToNotch() {
        // The edge comes from the test's parameter and not from the applied safe area, so the same
        // distance can be measured before the notch is switched on. y grows upwards, which makes
        // r.y the gap at the bottom.
        const ScreenInsets& n = GetParam().insets;
        float nearest = std::numeric_limits<float>::max();
        for (const char* name : kEdgeElements) {
            const Rect r = ScreenRect(name);
            const float distance = n.left > 0     ? r.x
                                   : n.right > 0  ? kScreen.x - (r.x + r.width)
                                   : n.bottom > 0 ? r.y
                                                  : kScreen.y - (r.y + r.height);
            nearest = std::min(nearest, distance);
        }
        return nearest;
    }
};

// The whole interface moves in by the inset on the notched side, and only there.
TEST_P(SafeAreas, KeepTheInterfaceClearOfTheNotchedEdge) {
    OpenLevel(GetParam().leftHanded);
    const float without = NearestToNotch();
    // An element away from the notch, as a control: the right-handed layout has the weapon button
    // on the right, opposite a left notch, and the score text serves for a right one.
    const Rect far = ScreenRect(GetParam().insets.left > 0 ? "PrimaryWeaponButton" : "ScoreText");
    engine::LaunchOptions::Current().safeArea = GetParam().insets;
    OpenLevel(GetParam().leftHanded);
    const ScreenInsets& n = GetParam().insets;
    // With a single non-zero side the largest value is the inset itself. kScreen is narrower than
    // 21:9, so no bars absorb part of it, and at 1080 rows a pixel is one canvas unit: 150 pixels
    // move the interface by 150.
    const float inset = std::max({n.left, n.top, n.right, n.bottom});
    EXPECT_NEAR(NearestToNotch(), without + inset, 0.5f);
    // A left notch of 150 gives x = 150, a width of 2340 - 150 = 2190 and the full height of 1080.
    const Rect safe{n.left, n.bottom, kScreen.x - n.left - n.right, kScreen.y - n.top - n.bottom};
    for (const char* name : kEdgeElements) {
        const Rect r = ScreenRect(name);
        EXPECT_GE(r.x, safe.x - 0.5f) << name;
        EXPECT_GE(r.y, safe.y - 0.5f) << name;
        EXPECT_LE(r.x + r.width, safe.x + safe.width + 0.5f) << name;
        EXPECT_LE(r.y + r.height, safe.y + safe.height + 0.5f) << name;
    }
    // The comparison is along x, which would show nothing for a notch at the top or bottom.
    if (n.left > 0 || n.right > 0) {
        const Rect still = ScreenRect(n.left > 0 ? "PrimaryWeaponButton" : "ScoreText");
        EXPECT_NEAR(still.x, far.x, 0.5f) << "the other side stays where it was";
    }
}

// The right notch is paired with the left-handed layout, which puts the stick on the notched side,
// just as the left notch does for the right hand.
INSTANTIATE_TEST_SUITE_P(EachSide, SafeAreas,
                         ::testing::Values(NotchCase{"left", {150, 0, 0, 0}, false},
                                           NotchCase{"right", {0, 0, 150, 0}, true},
                                           NotchCase{"top", {0, 150, 0, 0}, false},
                                           NotchCase{"bottom", {0, 0, 0, 150}, false}),
                         [](const auto& info) { return std::string(info.param.side); });

TEST_F(ComfortLevel, UnsafeEdgesInCanvasUnitsLeaveOutTheLetterboxBars) {
    // 4:3 at 1440 x 1080: no bars, one canvas unit per pixel.
    EXPECT_EQ(ui::SafeAreaInCanvasUnits({30, 60, 0, 90}, {1440, 1080}), (ScreenInsets{30, 60, 0, 90}));
    // A screen wider than 21:9 has bars at the sides that already keep the picture clear.
    const Rect picture = engine::Canvas::ScreenRectFor({3000, 1080});
    // The insets below are built from the bar's width. At 21:9 the picture is 2520 wide, which
    // leaves 240 on each side: an inset of 260 reaches 20 into the picture, while one of 190 ends
    // inside the bar and counts as 0, not as a negative value.
    ASSERT_GT(picture.x, 100.0f);
    const ScreenInsets wide = ui::SafeAreaInCanvasUnits({picture.x + 20, 0, picture.x - 50, 0}, {3000, 1080});
    EXPECT_NEAR(wide.left, 20.0f, 1e-3f);
    EXPECT_EQ(wide.right, 0.0f);
    // Half the rows: every pixel is two canvas units.
    EXPECT_EQ(ui::SafeAreaInCanvasUnits({10, 0, 0, 0}, {1170, 540}).left, 20.0f);
}

TEST_F(ComfortLevel, ReadableCrowdsOutlineAndMarkTheHeroOnlyWhileAMonsterOverlapsIt) {
    // Saved before the level opens, since the highlight is expected on the hero as soon as the
    // level exists.
    UserData::Get().SaveReadableCrowds(true);
    OpenLevel();
    PlayerCreature& hero = Hero();
    auto* highlight = hero.gameObject().GetComponent<HeroCrowdHighlight>();
    ASSERT_NE(highlight, nullptr);
    engine::GameObject* marker = Find(HeroCrowdHighlight::MARKER_OBJECT_NAME);
    ASSERT_NE(marker, nullptr);
    auto* markerSprite = marker->GetComponent<engine::SpriteRenderer>();
    engine::GlowOutline& glow = *hero.glowEffect.get();
    Step();
    EXPECT_FALSE(glow.enabled());
    EXPECT_FALSE(markerSprite->enabled());

    const Vec2 at = hero.transform().position().xy();
    // Both creatures are close enough to be under or over the hero. The coin stays where it is
    // until the end, for the last check.
    CreatureController& zombie = AddCreature(CreatureId::ZOMBIE_MONSTER, at + Vec2{0.3f, 0});
    CreatureController& coin = AddCreature(CreatureId::COIN_ITEM_1, at + Vec2{-0.2f, 0});
    static_cast<void>(coin);
    Step();
    EXPECT_TRUE(glow.enabled());
    EXPECT_EQ(glow.color(), HeroCrowdHighlight::OUTLINE_COLOR);
    EXPECT_TRUE(markerSprite->enabled());

    // Supermode keeps its own colour while it lasts.
    hero.state.supermode = true;
    Step();
    EXPECT_EQ(glow.color(), PlayerCreature::GLOW_COLOR);
    hero.state.supermode = false;

    // Only the zombie leaves. The coin still lies 0.2 from the hero, so a highlight that counted
    // items would stay on here.
    zombie.transform().SetPosition({at.x + 5.0f, at.y, 0.0f});
    Step();
    EXPECT_FALSE(glow.enabled()) << "a coin under the hero is no crowd";
    EXPECT_FALSE(markerSprite->enabled());
}

TEST_F(ComfortLevel, WithoutReadableCrowdsNothingIsAdded) {
    OpenLevel();
    EXPECT_EQ(Hero().gameObject().GetComponent<HeroCrowdHighlight>(), nullptr);
    // The zombie stands right on the hero, the very case in which the outline would light up with
    // the setting on.
    CreatureController& zombie = AddCreature(CreatureId::ZOMBIE_MONSTER, Hero().transform().position().xy());
    EXPECT_EQ(zombie.gameObject().GetComponent<AttackWindUpCue>(), nullptr);
    Step();
    EXPECT_FALSE(Hero().glowEffect->enabled());
}

TEST_F(ComfortLevel, AMonstersWarningGlowLastsExactlyAsLongAsItsSwing) {
    UserData::Get().SaveReadableCrowds(true);
    OpenLevel();
    const Vec2 at = Hero().transform().position().xy();
    CreatureController& zombie = AddCreature(CreatureId::ZOMBIE_MONSTER, at + Vec2{0.6f, 0});
    ASSERT_NE(zombie.gameObject().GetComponent<AttackWindUpCue>(), nullptr);
    auto* glow = zombie.gameObject().GetComponent<engine::GlowOutline>();
    ASSERT_NE(glow, nullptr);
    int swingingFrames = 0;
    int idleFrames = 0;
    // Health is refilled before each step so that the hero survives the whole run and the zombie
    // keeps a target. The loop ends early if the zombie dies.
    for (int frame = 0; frame < 240 && !zombie.state.dead; ++frame) {
        Hero().state.health = Hero().props.maxHealth;
        Step();
        // Compared in every frame, so a glow that starts late or lingers for a single frame fails,
        // and the message names that frame.
        EXPECT_EQ(glow->enabled(), zombie.IsAttacking()) << frame;
        (zombie.IsAttacking() ? swingingFrames : idleFrames) += 1;
    }
    // Both kinds of frame must occur, or the comparison above could pass with a glow that never
    // changes.
    EXPECT_GT(swingingFrames, 0) << "the zombie next to the hero swings";
    EXPECT_GT(idleFrames, 0);
}

} // namespace
} // namespace quorvale
