/*
 * Checks the small animations of the interface frame by frame against values worked out by hand.
 * Most of them idle until StartAnimation is called, while ScaleAnimation runs from its creation.
 * The fixture steps an app by 1/32 s, and each test sets an animation's fields, steps some frames
 * and reads the position, alpha, scale or font size. Progress is game time multiplied by speed, so
 * a time scale of zero holds the fly-up and the fades. That scale is global and is set back after
 * each test.
 */
#include "engine/scene/SceneFixture.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "game/ui/common/FlyUpDisappearAnimation.h"
#include "game/ui/common/PopUpAnimation.h"
#include "game/ui/common/ScaleAnimation.h"
#include "game/ui/common/UiAppearAnimation.h"
#include "game/ui/common/UiDisappearAnimation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quorvale {
namespace {

// The swing of the curves written independently: (sin(t - pi/2) + 1) / 2 = (1 - cos t) / 2.
float Swing(double curveTime) {
    return static_cast<float>((1.0 - std::cos(curveTime)) / 2.0);
}

class UiAnimations : public ::testing::Test {
protected:
    // A power of two is exact in binary, so adding up frames brings no rounding error: 8 frames
    // are exactly 0.25 s.
    static constexpr float FRAME = 1.0f / 32.0f;

    void TearDown() override { engine::Time::SetTimeScale(1.0f); }

    engine::GameObject& Create(const char* name) { return app.scene().CreateGameObject(name); }

    // A UI element on a canvas, with a UI group that fades it.
    engine::GameObject& CreateUiElement(const char* name) {
        engine::GameObject& canvas = Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& element = Create(name);
        element.transform().SetParent(&canvas.transform(), false);
        element.AddComponent<engine::RectTransform>();
        element.AddComponent<engine::UiGroup>();
        return element;
    }

    engine::testing::HeadlessApp app{FRAME};
};

TEST_F(UiAnimations, ASpriteFlyUpStaysVisibleForTheWaitThenFadesOut) {
    engine::GameObject& item = Create("Item");
    item.transform().SetPosition(engine::Vec3(3.0f, 1.0f, -2.0f));
    auto& renderer = item.AddComponent<engine::SpriteRenderer>();
    auto& flyUp = item.AddComponent<FlyUpDisappearAnimation>();
    flyUp.type = FlyUpDisappearAnimation::Type::INGAME;
    flyUp.min = 0.0f;
    flyUp.max = 1.0f;
    flyUp.speed = 2.0f;
    // The wait is measured in progress, not in seconds: at speed 2 a value of 0.5 is used up after
    // 0.25 s.
    flyUp.waitUntilDisappearing = 0.5f;

    app.Step(2);
    EXPECT_FLOAT_EQ(item.transform().position().y, 1.0f) << "rises only once started";
    EXPECT_EQ(renderer.color(), engine::Color::White());

    flyUp.StartAnimation();
    app.Step(8);
    EXPECT_FLOAT_EQ(item.transform().position().y, 1.0f + 0.25f * 2.0f);
    EXPECT_FLOAT_EQ(renderer.color().a, 1.0f);

    // Others may move it sideways while it rises.
    item.transform().SetPosition(engine::Vec3(5.0f, item.transform().position().y, -2.0f));
    app.Step(8);
    // After 16 frames the progress is 0.5 s * 2 = 1, and taking off the wait of 0.5 leaves an
    // alpha of 1 - 0.5 = 0.5. Eight frames later it is 1 - (1.5 - 0.5) = 0.
    EXPECT_FLOAT_EQ(renderer.color().a, 0.5f);
    app.Step(8);
    EXPECT_FLOAT_EQ(renderer.color().a, 0.0f);
    EXPECT_EQ(renderer.color(), (engine::Color{1.0f, 1.0f, 1.0f, 0.0f}));
    app.Step(16);
    EXPECT_FLOAT_EQ(renderer.color().a, 0.0f) << "the tint never goes below invisible";
    // The rise has no end of its own: at 1.25 s it is 2.5, well past max. So max is the height
    // gained per unit of progress, not a ceiling.
    EXPECT_FLOAT_EQ(item.transform().position().y, 1.0f + 1.25f * 2.0f) << "keeps rising when invisible";
    // Only the height is written by the animation, so the sideways move made on the way survives.
    EXPECT_FLOAT_EQ(item.transform().position().x, 5.0f);
    EXPECT_FLOAT_EQ(item.transform().position().z, -2.0f);
}

// No type is set, so the default one moves the RectTransform and fades the group. After 48 frames,
// or 1.5 s, the alpha is 1 - 1.5 = -0.5, whereas a sprite's tint stops at 0.
TEST_F(UiAnimations, AUiFlyUpRisesOnTheScreenAndFadesItsGroupBeyondZero) {
    engine::GameObject& label = CreateUiElement("CriticalHit");
    auto& rect = *label.GetComponent<engine::RectTransform>();
    auto& group = *label.GetComponent<engine::UiGroup>();
    auto& flyUp = label.AddComponent<FlyUpDisappearAnimation>();
    flyUp.min = 0.0f;
    flyUp.max = 6.0f;
    flyUp.speed = 1.0f;
    const engine::Vec2 start = rect.position();

    flyUp.StartAnimation();
    app.Step(16);
    EXPECT_NEAR(rect.position().y, start.y + 0.5f * 6.0f, 1e-3f);
    EXPECT_NEAR(rect.position().x, start.x, 1e-3f);
    EXPECT_FLOAT_EQ(group.alpha(), 0.5f);
    app.Step(32);
    EXPECT_FLOAT_EQ(group.alpha(), -0.5f);
}

TEST_F(UiAnimations, AFlyUpStartedDuringAPauseWaitsForTheGame) {
    engine::GameObject& item = Create("Item");
    auto& renderer = item.AddComponent<engine::SpriteRenderer>();
    auto& flyUp = item.AddComponent<FlyUpDisappearAnimation>();
    flyUp.type = FlyUpDisappearAnimation::Type::INGAME;
    flyUp.speed = 3.0f;
    app.Step();

    engine::Time::SetTimeScale(0.0f);
    flyUp.StartAnimation();
    app.Step(10);
    EXPECT_FLOAT_EQ(item.transform().position().y, 0.0f);
    EXPECT_FLOAT_EQ(renderer.color().a, 1.0f);

    engine::Time::SetTimeScale(1.0f);
    // The first running frame counts as the first of the animation: the height is 3 / 32 =
    // 0.09375, with nothing caught up from the ten paused frames.
    app.Step();
    EXPECT_FLOAT_EQ(item.transform().position().y, FRAME * 3.0f);
    EXPECT_FLOAT_EQ(renderer.color().a, 1.0f - FRAME * 3.0f);
}

TEST_F(UiAnimations, FadesRunOverTheInverseOfTheirSpeedAndFreezeDuringAPause) {
    engine::GameObject& first = CreateUiElement("FirstLogo");
    engine::GameObject& second = CreateUiElement("SecondLogo");
    auto& disappear = first.AddComponent<UiDisappearAnimation>();
    auto& appear = second.AddComponent<UiAppearAnimation>();
    disappear.speed = appear.speed = 1.5f;
    disappear.max = appear.max = 2.0f;
    auto& firstGroup = *first.GetComponent<engine::UiGroup>();
    auto& secondGroup = *second.GetComponent<engine::UiGroup>();
    // This start value is there to be overwritten: once started, the fade-in counts from 0 and not
    // from the 0.25 found in the group.
    secondGroup.SetAlpha(0.25f);

    app.Step(3);
    EXPECT_FLOAT_EQ(firstGroup.alpha(), 1.0f) << "idle until started";
    EXPECT_FLOAT_EQ(secondGroup.alpha(), 0.25f) << "idle until started";

    disappear.StartAnimation();
    appear.StartAnimation();
    app.Step(8);
    // After 0.25 s at speed 1.5 the change is 0.375, giving 0.625 for the group fading out and
    // 0.375 for the one fading in.
    EXPECT_FLOAT_EQ(firstGroup.alpha(), 1.0f - 0.25f * 1.5f);
    EXPECT_FLOAT_EQ(secondGroup.alpha(), 0.25f * 1.5f);

    engine::Time::SetTimeScale(0.0f);
    app.Step(5);
    EXPECT_FLOAT_EQ(firstGroup.alpha(), 1.0f - 0.25f * 1.5f);
    EXPECT_FLOAT_EQ(secondGroup.alpha(), 0.25f * 1.5f);

    engine::Time::SetTimeScale(1.0f);
    app.Step(24);
    // At 1 s both groups have left the range from 0 to 1, with alphas of -0.5 and 1.5.
    EXPECT_FLOAT_EQ(firstGroup.alpha(), 1.0f - 1.0f * 1.5f);
    EXPECT_FLOAT_EQ(secondGroup.alpha(), 1.0f * 1.5f);

    // A restart fades from the start value again.
    appear.StartAnimation();
    app.Step();
    EXPECT_FLOAT_EQ(secondGroup.alpha(), FRAME * 1.5f);
}

TEST_F(UiAnimations, ABreathingScaleSwingsBetweenItsBoundsFromItsCreation) {
    engine::GameObject& item = app.scene().CreateGameObject("Coin");
    auto& breathing = item.AddComponent<ScaleAnimation>();
    // The fields are set after creation but before the first frame, so they hold for the whole
    // swing.
    breathing.min = 1.0f;
    breathing.max = 1.2f;
    breathing.speed = 3.0f;

    struct Sample {
        int frames;
        float expected;
        float tolerance;
    };
    // pi / 3 s to the top, 2 pi / 3 s for the whole breath.
    const Sample samples[] = {
        {1, 1.0f + 0.2f * Swing(3.0 / 32.0), 1e-6f},
        {16, 1.0f + 0.2f * Swing(1.5), 1e-6f},
        {34, 1.2f, 1e-3f},
        {67, 1.0f, 1e-3f},
    };
    int stepped = 0;
    for (const Sample& sample : samples) {
        // Only the difference to the previous sample is stepped, since the samples give totals.
        app.Step(sample.frames - stepped);
        stepped = sample.frames;
        const engine::Vec3 scale = item.transform().localScale();
        EXPECT_NEAR(scale.x, sample.expected, sample.tolerance) << "after " << stepped << " frames";
        EXPECT_NEAR(scale.y, sample.expected, sample.tolerance) << "after " << stepped << " frames";
        EXPECT_FLOAT_EQ(scale.z, 1.0f);
    }
}

TEST_F(UiAnimations, APulseEnlargesALabelForItsWaitAndSnapsBack) {
    engine::GameObject& label = app.scene().CreateGameObject("Score");
    auto& text = label.AddComponent<engine::Text>("100", 40.0f);
    auto& pulse = label.AddComponent<PopUpAnimation>();
    app.Step();
    EXPECT_FLOAT_EQ(text.fontSize(), 40.0f) << "idle until started";

    pulse.StartAnimation();
    app.Step();
    // The label jumps by 7 percent at once and then follows the swing, which advances 3/32 per
    // frame. The first frame gives about 40 * 1.0722 = 42.89, the second about 43.15, and the
    // third ends the pulse.
    EXPECT_NEAR(text.fontSize(), 40.0f * (1.07f + Swing(3.0 / 32.0)), 1e-4f);
    app.Step();
    EXPECT_NEAR(text.fontSize(), 40.0f * (1.07f + Swing(6.0 / 32.0)), 1e-4f);
    EXPECT_TRUE(pulse.animating);
    app.Step();
    EXPECT_FALSE(pulse.animating);
    EXPECT_FLOAT_EQ(text.fontSize(), 40.0f);
}

TEST_F(UiAnimations, APulseOfAnElementScalesEveryAxis) {
    engine::GameObject& button = app.scene().CreateGameObject("BombButton");
    button.AddComponent<engine::RectTransform>().SetLocalScale({2.0f, 3.0f, 1.0f});
    auto& pulse = button.AddComponent<PopUpAnimation>(PopUpAnimation::Type::UI_ELEMENT);

    pulse.StartAnimation();
    app.Step();
    const float factor = 1.07f + Swing(3.0 / 32.0);
    const engine::Vec3 scale = button.transform().localScale();
    EXPECT_NEAR(scale.x, 2.0f * factor, 1e-4f);
    EXPECT_NEAR(scale.y, 3.0f * factor, 1e-4f);
    // The depth grows along with the other axes, unlike in ScaleAnimation, which leaves z at 1.
    EXPECT_NEAR(scale.z, 1.0f * factor, 1e-4f);
    app.Step(2);
    // Compared exactly, so the old scale has to be put back as it was and not reached by undoing
    // the factor.
    EXPECT_EQ(button.transform().localScale(), (engine::Vec3{2.0f, 3.0f, 1.0f}));
}

// The starts lie one frame apart. The first wait ends on the third frame, when the second routine
// has run for only two, and the label must then stay at 20 instead of being enlarged once more on
// the fourth.
TEST_F(UiAnimations, APulseStartedTwiceEndsWithTheFirstWait) {
    engine::GameObject& label = app.scene().CreateGameObject("Coins");
    auto& text = label.AddComponent<engine::Text>("5", 20.0f);
    auto& pulse = label.AddComponent<PopUpAnimation>();

    pulse.StartAnimation();
    app.Step();
    pulse.StartAnimation();
    EXPECT_FLOAT_EQ(text.fontSize(), 20.0f) << "a start resets to the base size";
    app.Step();
    EXPECT_GT(text.fontSize(), 20.0f * 1.07f - 1e-4f);
    app.Step();
    EXPECT_FALSE(pulse.animating) << "the first routine's end stops both";
    EXPECT_FLOAT_EQ(text.fontSize(), 20.0f);
    app.Step();
    EXPECT_FLOAT_EQ(text.fontSize(), 20.0f);
}

} // namespace
} // namespace quorvale
