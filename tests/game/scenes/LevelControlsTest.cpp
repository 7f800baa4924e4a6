/*
 * Plays the level's on-screen controls with injected touches and keys and reads the result from
 * the joystick, the hero's state and the widgets. Open must come first, since it loads the level
 * and fetches the joystick; after that each Finger call injects one event and runs one frame to
 * deliver it. Because events cost frames, cooldowns and animations advance between them, and
 * several tests wait explicitly for a quiet state first. Further fixtures add the counting of
 * swings while a weapon is held, other screen sizes, and desktop keys that end up in the same
 * controls.
 */
#include "LevelSceneFixture.h"

#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "game/core/CreatureId.h"
#include "game/ui/common/PopUpAnimation.h"
#include "game/ui/level/ControlButtons.h"
#include "game/ui/level/DynamicJoystick.h"
#include "game/ui/level/LevelControl.h"
#include "game/ui/level/ProgressSliders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace quorvale {
namespace {

using engine::InputEvent;
using engine::Vec2;

// The level on a 1080-row screen, where one canvas unit is one pixel, played with fingers.
class LevelControls : public LevelSceneFixture {
protected:
    // A spot of open play field, clear of every button and label.
    static constexpr Vec2 kField{800.0f, 500.0f};

    LevelControls() : LevelSceneFixture({1920, 1080}) {}

    // The joystick is fetched after the level has opened, because it is looked up through its
    // static accessor and belongs to the scene.
    void Open(bool swapControls = false) {
        OpenLevel(swapControls);
        joystick_ = DynamicJoystick::Get();
        ASSERT_NE(joystick_, nullptr);
    }
    // The id tells fingers apart, so a move or release must carry the id of its touch-down. The
    // frame that follows lets the controls see this event before the next one is sent.
    void Finger(InputEvent::Type type, int64_t id, Vec2 at) {
        engine::Input::Inject(InputEvent::Touch(type, id, at));
        Step();
    }
    engine::RectTransform& Rect(const char* name) {
        engine::GameObject* object = Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<engine::RectTransform>();
    }
    // Given in screen pixels, the same space in which touches are injected, so the result can be
    // passed straight to Finger.
    Vec2 ButtonCentre(const char* name) { return Rect(name).screenRect().center(); }

    DynamicJoystick* joystick_ = nullptr;
};

// The stick's range is 100 units, so 50 to the right reads as 0.5. The normalized value keeps the
// direction alone and is already 1, which is why a short pull gives full speed.
TEST_F(LevelControls, HalfTheRangeGivesHalfTheInputButFullSpeed) {
    Open();
    Finger(InputEvent::Type::TouchDown, 7, kField);
    Finger(InputEvent::Type::TouchMove, 7, kField + Vec2{50, 0});
    EXPECT_NEAR(joystick_->Horizontal(), 0.5f, 1e-4f);
    EXPECT_NEAR(joystick_->Vertical(), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(joystick_->HorizontalNormalized(), 1.0f);
    EXPECT_TRUE(joystick_->touchDown());
}

TEST_F(LevelControls, AFingerBeyondTheRangePullsTheBaseAndReleaseSendsItHome) {
    Open();
    engine::RectTransform& tapArea = Rect("TapArea");
    engine::RectTransform& knob = Rect("JoystickKnob");
    engine::RectTransform& ring = Rect("JoystickRing");
    // Resting places are noted before the first touch, because the stick moves to the finger as
    // soon as it lands.
    const Vec2 restingTapArea = tapArea.anchoredPosition();
    const Vec2 restingKnob = knob.anchoredPosition();
    const Vec2 restingRing = ring.anchoredPosition();

    Finger(InputEvent::Type::TouchDown, 3, kField);
    // The finger is 250 away and the knob reaches 100, so the base is dragged the remaining 150
    // and the input stays at 1.
    Finger(InputEvent::Type::TouchMove, 3, kField + Vec2{250, 0});
    EXPECT_NEAR(tapArea.position().x, kField.x + 150.0f, 1e-3f);
    EXPECT_NEAR(tapArea.position().y, kField.y, 1e-3f);
    EXPECT_NEAR(knob.anchoredPosition().x, 100.0f, 1e-3f);
    EXPECT_NEAR(joystick_->input.x, 1.0f, 1e-5f);
    EXPECT_NEAR(joystick_->input.y, 0.0f, 1e-5f);

    Finger(InputEvent::Type::TouchUp, 3, kField + Vec2{250, 0});
    // Letting go must both zero the input and return all three parts to their exact resting
    // offsets, hence the comparisons without tolerance.
    EXPECT_EQ(joystick_->input, Vec2());
    EXPECT_EQ(tapArea.anchoredPosition(), restingTapArea);
    EXPECT_EQ(knob.anchoredPosition(), restingKnob);
    EXPECT_EQ(ring.anchoredPosition(), restingRing);
    EXPECT_FALSE(joystick_->touchDown());
}

TEST_F(LevelControls, TheHeroWalksWithTheStick) {
    Open();
    const float startX = Hero().transform().position().x;
    Finger(InputEvent::Type::TouchDown, 1, kField);
    // Ten pixels are a tenth of the range, yet within about half a second the hero must have
    // covered more than half a unit.
    Finger(InputEvent::Type::TouchMove, 1, kField + Vec2{10, 0});
    Step(30);
    EXPECT_GT(Hero().transform().position().x, startX + 0.5f);
}

// Finger 2 lands and drags in the stick's area while finger 1 holds it 60 up. The input must stay
// (0, 0.6) through the second finger's whole life, and its release must not free the stick; that
// happens when finger 1 lifts.
TEST_F(LevelControls, ASecondFingerOnTheStickZoneDoesNotStealIt) {
    Open();
    Finger(InputEvent::Type::TouchDown, 1, kField);
    Finger(InputEvent::Type::TouchMove, 1, kField + Vec2{0, 60});
    Finger(InputEvent::Type::TouchDown, 2, kField + Vec2{300, -200});
    Finger(InputEvent::Type::TouchMove, 2, kField + Vec2{500, -200});
    EXPECT_NEAR(joystick_->input.x, 0.0f, 1e-4f);
    EXPECT_NEAR(joystick_->input.y, 0.6f, 1e-4f);
    Finger(InputEvent::Type::TouchUp, 2, kField + Vec2{500, -200});
    EXPECT_TRUE(joystick_->touchDown());
    EXPECT_NEAR(joystick_->input.y, 0.6f, 1e-4f);
    Finger(InputEvent::Type::TouchUp, 1, kField + Vec2{0, 60});
    EXPECT_FALSE(joystick_->touchDown());
}

// The stick is held at 40 to the left while another finger taps the weapon. The attack shows as a
// running cooldown, and the stick must still report its own finger and direction afterwards.
TEST_F(LevelControls, OneThumbSteersWhileTheOtherAttacks) {
    Open();
    Finger(InputEvent::Type::TouchDown, 1, kField);
    Finger(InputEvent::Type::TouchMove, 1, kField + Vec2{-40, 0});
    const Vec2 weapon = ButtonCentre("PrimaryWeaponButton");
    Finger(InputEvent::Type::TouchDown, 2, weapon);
    Finger(InputEvent::Type::TouchUp, 2, weapon);
    EXPECT_GT(Hero().state.attackCooldownProgress, 0.0f);
    EXPECT_TRUE(joystick_->touchDown());
    EXPECT_LT(joystick_->HorizontalNormalized(), -0.99f);
}

TEST_F(LevelControls, APressSwingsInItsFrameAndAFingerSlidingOffLeavesTheStickAlone) {
    Open();
    const Vec2 weapon = ButtonCentre("PrimaryWeaponButton");
    Finger(InputEvent::Type::TouchDown, 4, weapon);
    // Cooldown progress starts near 1 and runs down to 0, so a value above 0.9 after a single
    // frame means that the swing has only just begun.
    EXPECT_GT(Hero().state.attackCooldownProgress, 0.9f) << "the swing starts in the frame of the press";
    // The finger slides off the button into the open field. A touch that began on the button must
    // not be taken over by the stick there.
    Finger(InputEvent::Type::TouchMove, 4, weapon + Vec2{-400, 0});
    Finger(InputEvent::Type::TouchUp, 4, weapon + Vec2{-400, 0});
    EXPECT_FALSE(joystick_->touchDown());
}

// Holds the weapon for two seconds and counts the swings, watching the cooldown bar on the way.
struct HoldResult {
    int swings = 0;
    // The longest run of sampled frames in which the weapon was ready but no swing had come.
    int longestWaitFrames = 0;
    int framesBarShown = 0;
    // Turns false at the first frame in which the visible bar disagrees with the cooldown, and
    // stays false.
    bool barMatchedCooldown = true;
};

class WeaponHold : public LevelControls {
protected:
    // Presses, samples the hero and the bar once before each of the given frames, then releases.
    // The caller should let the weapon become ready first, as the count starts from a progress of
    // zero. The press action need not run a frame itself: the first Step of the loop delivers it,
    // so the first sample may still show a ready weapon.
    HoldResult HoldFor(int frames, const std::function<void()>& press, const std::function<void()>& release) {
        engine::GameObject* bar = Find("PrimaryWeaponCooldownSlider");
        auto* group = bar->GetComponent<engine::UiGroup>();
        auto* slider = bar->GetComponentInChildren<engine::Slider>();
        HoldResult result;
        // The bar may show the cooldown of the frame before: the routine runs after the bar.
        const float oneFrame = 1.0f / (60.0f * Hero().state.attackCooldownInSeconds);
        float previous = 0.0f;
        int sinceReady = 0;
        press();
        for (int frame = 0; frame < frames; ++frame) {
            const float progress = Hero().state.attackCooldownProgress;
            // Progress otherwise falls, so a jump of more than a half marks a new swing. This also
            // catches a swing that starts before a sample has seen zero, for example from 0.03 up
            // to 0.98.
            if (progress > previous + 0.5f) {
                ++result.swings;
            }
            sinceReady = progress == 0.0f ? sinceReady + 1 : 0;
            result.longestWaitFrames = std::max(result.longestWaitFrames, sinceReady);
            // The bar is judged while it is fully visible. It fills as the cooldown empties, so
            // progress 0.25 should show as 0.75.
            if (group->alpha() == 1.0f) {
                ++result.framesBarShown;
                result.barMatchedCooldown &=
                    std::abs(slider->value() - (1.0f - progress)) <= oneFrame + 1e-4f;
            }
            previous = progress;
            Step();
        }
        release();
        return result;
    }
};

// A held finger and a held Space key go through the same measurement, so both must repeat the
// swing without a new press.
TEST_F(WeaponHold, AHeldFingerOrKeySwingsAsOftenAsTheCooldownAllows) {
    Open();
    const Vec2 weapon = ButtonCentre("PrimaryWeaponButton");
    const float cooldown = Hero().state.attackCooldownInSeconds;
    const int frames = 120;
    // The 120 frames last two seconds. With a cooldown of half a second that allows a swing at the
    // start and four more, five in all; one fewer is accepted because the last may fall just past
    // the end.
    const int most = static_cast<int>(2.0f / cooldown) + 1;
    const std::vector<std::pair<const char*, std::pair<std::function<void()>, std::function<void()>>>> holds =
        {
            {"finger",
             {[&] { engine::Input::Inject(InputEvent::Touch(InputEvent::Type::TouchDown, 7, weapon)); },
              [&] { Finger(InputEvent::Type::TouchUp, 7, weapon); }}},
            {"Space",
             {[] { engine::Input::Inject(InputEvent::KeyDownEvent(engine::Key::Space)); },
              [&] {
                  engine::Input::Inject(InputEvent::KeyUpEvent(engine::Key::Space));
                  Step();
              }}},
        };
    for (const auto& [name, hold] : holds) {
        // A second of rest lets any running cooldown end, which HoldFor needs to count the first
        // swing correctly.
        Step(60);
        const HoldResult result = HoldFor(frames, hold.first, hold.second);
        EXPECT_GE(result.swings, most - 1) << name << ", cooldown " << cooldown << " s";
        EXPECT_LE(result.swings, most) << name;
        EXPECT_LE(result.longestWaitFrames, 2)
            << name << ": the next swing comes as soon as the weapon is ready";
        EXPECT_GT(result.framesBarShown, frames / 2) << name;
        EXPECT_TRUE(result.barMatchedCooldown) << name;
        // If the release had been missed, the weapon would go on swinging and the cooldown would
        // still be running after this wait.
        Step(60);
        EXPECT_EQ(Hero().state.attackCooldownProgress, 0.0f) << name << ": a lifted finger swings no more";
    }
}

// The finger lands during the pause and stays down. Nothing may start while paused, but the first
// frame after continuing must swing from the touch that is still held, without a second press.
TEST_F(WeaponHold, AFingerHeldThroughThePauseSwingsOnlyAfterContinuing) {
    Open();
    const Vec2 weapon = ButtonCentre("PrimaryWeaponButton");
    Step(60);
    LevelManager::Get()->PauseGame();
    Finger(InputEvent::Type::TouchDown, 8, weapon);
    Step(5);
    EXPECT_EQ(Hero().state.attackCooldownProgress, 0.0f);
    LevelManager::Get()->ContinueGame();
    Step();
    EXPECT_GT(Hero().state.attackCooldownProgress, 0.0f);
    Finger(InputEvent::Type::TouchUp, 8, weapon);
}

TEST_F(LevelControls, LeftHandedPlayMirrorsTheButtonsAndTheStick) {
    // Opened with swapped controls. The screen is 1920 wide, so 960 is its middle: the weapon
    // belongs to the left of it and the stick to the right.
    Open(true);
    engine::RectTransform& weapon = Rect("PrimaryWeaponButton");
    // Both anchors at zero tie the button to the bottom left corner, so its offset must be
    // positive to lie on the screen.
    EXPECT_EQ(weapon.anchorMin(), Vec2());
    EXPECT_EQ(weapon.anchorMax(), Vec2());
    EXPECT_GT(weapon.anchoredPosition().x, 0.0f);
    EXPECT_LT(ButtonCentre("PrimaryWeaponButton").x, 960.0f);
    EXPECT_GT(Rect("JoystickRing").screenRect().center().x, 960.0f);
    for (const auto& [slider, button] : {std::pair{"PrimaryWeaponCooldownSlider", "PrimaryWeaponButton"},
                                         std::pair{"SupermodeSlider", "SupermodeButton"}}) {
        EXPECT_NEAR(ButtonCentre(slider).x, ButtonCentre(button).x, 1.0f)
            << slider << " stays under its button";
    }

    // An existing button serves as a plain rectangle for calling the mirroring directly. Anchored
    // at the bottom right with offset (-120, 80), it must end at the bottom left with (120, 80):
    // the x offset changes sign and the height stays.
    engine::RectTransform& probe = Rect("SupermodeButton");
    probe.SetAnchorMin({1, 0});
    probe.SetAnchorMax({1, 0});
    probe.SetAnchoredPosition({-120, 80});
    SupportSwapControls(probe);
    EXPECT_EQ(probe.anchoredPosition(), Vec2(120, 80));
    EXPECT_EQ(probe.anchorMin(), Vec2());

    // The mirrored weapon button must also react where it is now drawn, so it is tapped at its new
    // centre.
    const Vec2 button = ButtonCentre("PrimaryWeaponButton");
    Finger(InputEvent::Type::TouchDown, 5, button);
    Finger(InputEvent::Type::TouchUp, 5, button);
    EXPECT_GT(Hero().state.attackCooldownProgress, 0.0f);
}

// The bar is hidden at both ends, at progress 1 and at 0, and shown in between, even at 0.001.
TEST_F(LevelControls, TheCooldownSliderShowsOnlyWhileTheCooldownRuns) {
    Open();
    engine::GameObject* object = Find("PrimaryWeaponCooldownSlider");
    ASSERT_NE(object, nullptr);
    auto* slider = object->GetComponent<PrimaryWeaponCooldownSlider>();
    auto* group = object->GetComponent<engine::UiGroup>();
    for (const auto& [progress, alpha] :
         {std::pair{1.0f, 0.0f}, {0.5f, 1.0f}, {0.001f, 1.0f}, {0.0f, 0.0f}}) {
        Hero().state.attackCooldownProgress = progress;
        // Update is called directly, because a whole frame would let the game change the progress
        // that was just set.
        slider->Update();
        EXPECT_EQ(group->alpha(), alpha) << "progress " << progress;
    }
}

TEST_F(LevelControls, AnItemButtonPopsOnARealChangeOnly) {
    Open();
    engine::GameObject* count = nullptr;
    for (engine::Transform* child : Find("BombButton")->transform().children()) {
        if (child->gameObject().name() == "Count") {
            count = &child->gameObject();
        }
    }
    ASSERT_NE(count, nullptr);
    auto* pop = count->GetComponent<PopUpAnimation>();
    auto* group = Find("BombButton")->GetComponent<engine::UiGroup>();
    // A few frames with no bombs: filling in the first count must not pass for a change, and the
    // button stays invisible.
    Step(3);
    EXPECT_FALSE(pop->animating);
    EXPECT_EQ(group->alpha(), 0.0f);
    Hero().inventory.ChangeAmount(CreatureId::BOMB_ITEM, 2);
    Step();
    EXPECT_TRUE(pop->animating);
    EXPECT_EQ(count->GetComponent<engine::Text>()->text(), "2x");
    EXPECT_EQ(group->alpha(), 1.0f);
}

TEST_F(LevelControls, AnItemCountGoingDownPopsOnce) {
    Open();
    Hero().inventory.ChangeAmount(CreatureId::BOMB_ITEM, 2);
    // The rise to two bombs starts a pop of its own; half a second lets it end, and the assertion
    // below makes sure of it before the throw is watched.
    Step(30);
    engine::GameObject* count = &Find("BombButton")->GetComponentInChildren<engine::Text>()->gameObject();
    auto* pop = count->GetComponent<PopUpAnimation>();
    ASSERT_NE(pop, nullptr);
    ASSERT_FALSE(pop->animating);
    const Vec2 button = ButtonCentre("BombButton");
    Finger(InputEvent::Type::TouchDown, 6, button);
    Finger(InputEvent::Type::TouchUp, 6, button);
    // The two touch frames may already have started the pop, so one that is running now counts as
    // the first. Later ones are counted as they begin, when the flag goes from false to true.
    int pops = pop->animating ? 1 : 0;
    bool was = pop->animating;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        pops += pop->animating && !was ? 1 : 0;
        was = pop->animating;
    }
    EXPECT_EQ(count->GetComponent<engine::Text>()->text(), "1x");
    EXPECT_EQ(pops, 1);
    EXPECT_FALSE(pop->animating) << "and settles";
}

// The rows build on each other and must run in this order: the weapon's first press starts the
// cooldown that the last row needs. An alpha of 0.6 is the resting look and 1 the bright one.
TEST_F(LevelControls, TheKnobBrightensWhileHeldAndTheWeaponButtonOnlyWhileHeldAndReady) {
    Open();
    auto* knob = Find("JoystickKnob")->GetComponent<engine::UiGroup>();
    auto* weapon = Find("PrimaryWeaponButton")->GetComponent<engine::UiGroup>();
    const Vec2 button = ButtonCentre("PrimaryWeaponButton");
    const struct {
        const char* name;
        InputEvent::Type type;
        int64_t finger;
        Vec2 at;
        float knob;
        float weapon;
    } steps[] = {
        {"the stick held", InputEvent::Type::TouchDown, 1, kField, 1.0f, 0.6f},
        {"the stick let go", InputEvent::Type::TouchUp, 1, kField, 0.6f, 0.6f},
        // Pressed while ready, it strikes at once, so it is dim again within the frame.
        {"the weapon pressed while ready", InputEvent::Type::TouchDown, 2, button, 0.6f, 0.6f},
        {"the weapon let go", InputEvent::Type::TouchUp, 2, button, 0.6f, 0.6f},
        {"the weapon held while it cools down", InputEvent::Type::TouchDown, 3, button, 0.6f, 0.6f},
    };
    Step();
    EXPECT_FLOAT_EQ(knob->alpha(), 0.6f);
    EXPECT_FLOAT_EQ(weapon->alpha(), 0.6f);
    for (const auto& step : steps) {
        Finger(step.type, step.finger, step.at);
        // A second frame after each event gives the alphas time to follow the new state.
        Step();
        EXPECT_FLOAT_EQ(knob->alpha(), step.knob) << step.name;
        EXPECT_FLOAT_EQ(weapon->alpha(), step.weapon) << step.name;
    }
    // Confirms that the last row really held the weapon during its cooldown, since a ready one
    // would have made that row meaningless.
    EXPECT_GT(Hero().state.attackCooldownProgress, 0.0f);
}

TEST_F(LevelControls, TheSupermodeButtonPulsesThroughSupermodeAndThenRests) {
    Open();
    // The hero is made immortal so that it outlives supermode, and the permission is set by hand
    // instead of being earned in play.
    Hero().props.immortal = true;
    Hero().state.canUseSupermode = true;
    engine::RectTransform& button = Rect("SupermodeButton");
    const Vec2 at = ButtonCentre("SupermodeButton");
    Finger(InputEvent::Type::TouchDown, 8, at);
    Finger(InputEvent::Type::TouchUp, 8, at);
    ASSERT_TRUE(Hero().state.supermode);
    bool pulsed = false;
    // Waits at most 11 seconds of game time and stops as soon as supermode ends. One frame away
    // from the resting scale is enough to prove the pulse.
    for (int frame = 0; frame < 60 * 11 && Hero().state.supermode; ++frame) {
        Step();
        pulsed = pulsed || button.localScale() != SupermodeButtonController::RESTING_SCALE;
    }
    ASSERT_FALSE(Hero().state.supermode);
    EXPECT_TRUE(pulsed);
    // One more frame, since the button may update before the hero leaves supermode and so return
    // to rest a frame later.
    Step();
    EXPECT_EQ(button.localScale(), SupermodeButtonController::RESTING_SCALE);
}

// The stick measured in canvas units, whatever the screen's rows.
class JoystickOnScreens : public LevelSceneFixture, public ::testing::WithParamInterface<Vec2> {
protected:
    JoystickOnScreens() : LevelSceneFixture(GetParam()) {}
};

// Distances are given in canvas units and multiplied by the scale before they become touches. On
// 720 rows the scale is two thirds, so 50 units are about 33 pixels and must still read as 0.5.
TEST_P(JoystickOnScreens, TheRangeIsAHundredCanvasUnits) {
    OpenLevel();
    DynamicJoystick* joystick = DynamicJoystick::Get();
    ASSERT_NE(joystick, nullptr);
    const float scale = joystick->gameObject().GetComponentInParent<engine::Canvas>()->scaleFactor();
    EXPECT_FLOAT_EQ(scale, GetParam().y / 1080.0f);
    auto* tapArea = Find("TapArea")->GetComponent<engine::RectTransform>();
    const Vec2 field = GetParam() * 0.45f;
    engine::Input::Inject(InputEvent::Touch(InputEvent::Type::TouchDown, 1, field));
    Step();
    engine::Input::Inject(InputEvent::Touch(InputEvent::Type::TouchMove, 1, field + Vec2{50.0f * scale, 0}));
    Step();
    EXPECT_NEAR(joystick->input.x, 0.5f, 1e-4f);
    engine::Input::Inject(InputEvent::Touch(InputEvent::Type::TouchMove, 1, field + Vec2{250.0f * scale, 0}));
    Step();
    EXPECT_NEAR(joystick->input.x, 1.0f, 1e-4f);
    // The base's position is compared in screen pixels and therefore scaled: 150 units are 100
    // pixels on 720 rows. The knob's anchored offset below is in canvas units and stays 100 on
    // both screens.
    EXPECT_NEAR(tapArea->position().x, field.x + 150.0f * scale, 1e-2f) << "the base follows the finger";
    EXPECT_NEAR(Find("JoystickKnob")->GetComponent<engine::RectTransform>()->anchoredPosition().x, 100.0f,
                1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Rows, JoystickOnScreens, ::testing::Values(Vec2{1920, 1080}, Vec2{1280, 720}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.y)) + "Rows";
                         });

// The desktop's keys press the same on-screen controls through virtual fingers.
class DesktopKeys : public LevelControls {
protected:
    // Leaves the key down, so a test can look at the controls while it is held; Release must
    // follow before another key is tried.
    void Press(engine::Key key) {
        engine::Input::Inject(InputEvent::KeyDownEvent(key));
        Step();
    }
    void Release(engine::Key key) {
        engine::Input::Inject(InputEvent::KeyUpEvent(key));
        Step();
    }
};

// Two letters and two arrows cover the four directions between them. Each key is let go before the
// next, so no two directions mix, and the release must also free the stick.
TEST_F(DesktopKeys, WasdAndTheArrowsSteerTheStick) {
    Open();
    for (const auto& [key, direction] : {std::pair{engine::Key::D, Vec2{1, 0}},
                                         {engine::Key::Left, Vec2{-1, 0}},
                                         {engine::Key::W, Vec2{0, 1}},
                                         {engine::Key::Down, Vec2{0, -1}}}) {
        Press(key);
        EXPECT_TRUE(joystick_->touchDown()) << static_cast<int>(key);
        EXPECT_NEAR(joystick_->HorizontalNormalized(), direction.x, 1e-4f) << static_cast<int>(key);
        EXPECT_NEAR(joystick_->VerticalNormalized(), direction.y, 1e-4f) << static_cast<int>(key);
        Release(key);
        EXPECT_FALSE(joystick_->touchDown()) << static_cast<int>(key);
    }
}

TEST_F(DesktopKeys, SpaceAttacksAndOneThrowsABomb) {
    Open();
    Hero().inventory.ChangeAmount(CreatureId::BOMB_ITEM, 2);
    // A frame passes after the bombs are handed over, so the item button can show them before its
    // key is pressed.
    Step();
    Press(engine::Key::Space);
    Release(engine::Key::Space);
    EXPECT_GT(Hero().state.attackCooldownProgress, 0.0f);
    Press(engine::Key::Num1);
    Release(engine::Key::Num1);
    // Of two bombs one is left: a press and release throw a single bomb.
    EXPECT_EQ(Hero().inventory.Count(CreatureId::BOMB_ITEM), 1);
}

} // namespace
} // namespace quorvale
