/*
 * Tests controllers parsed from JSON text and the animator that plays them on scene objects. The
 * playing tests build a headless app, set parameters, step some frames and read back the state
 * name or the animated components, so the expected values follow from frames times seconds. The
 * parsing tests need no scene: they pass in broken text and look for a null result with a telling
 * error.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatedPropertyTarget.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>

namespace engine {
namespace {

using testing::HeadlessApp;

// Uses EXPECT because gtest's ASSERT macros cannot stand in a function that returns a value. A
// parse error is reported here with its text, and the caller still receives the null controller.
std::shared_ptr<AnimatorController> Controller(const std::string& text) {
    std::string error;
    auto controller = AnimatorController::ParseText(text, error);
    EXPECT_NE(controller, nullptr) << error;
    return controller;
}

// Idle until "attack"; the attack clip opens a 1 x 0.5 box on "SwordRange" from 0.1 s to 0.3 s and
// ends after 0.4 s.
const char* kSwordController = R"({
  "parameters": [{"name": "attack", "type": "trigger"}, {"name": "isMoving", "type": "bool"}],
  "clips": {
    "idle": {"length": 1},
    "swing": {
      "length": 0.4,
      "tracks": [
        {"path": "SwordRange", "property": "collider.enabled", "keys": [[0, false], [0.1, true], [0.3, false]]},
        {"path": "SwordRange", "property": "box.size", "keys": [[0, [0, 0]], [0.1, [1, 0.5]]], "stepped": true},
        {"path": "SwordRange", "property": "box.offset", "keys": [[0, [0, -0.5]]]}
      ]
    }
  },
  "states": [
    {"name": "idle", "clip": "idle"},
    {"name": "attack", "clip": "swing", "tag": "attack", "loop": false}
  ],
  "transitions": [
    {"from": "*", "to": "attack", "conditions": [{"parameter": "attack", "mode": "if"}]},
    {"from": "attack", "to": "idle", "exitTime": 1}
  ]
})";

struct Creature {
    GameObject* object;
    Animator* animator;
    BoxCollider2D* range;
};

Creature MakeSwordsman(Scene& scene) {
    GameObject& object = scene.CreateGameObject("Swordsman");
    // The name has to match the "path" of the collider tracks, which address this child by it.
    GameObject& child = scene.CreateGameObject("SwordRange", &object.transform());
    auto& box = child.AddComponent<BoxCollider2D>();
    box.SetIsTrigger(true);
    // Closed and without size at first, so an open or sized box later on comes from the tracks.
    box.SetSize({0, 0});
    box.SetEnabled(false);
    auto& animator = object.AddComponent<Animator>(Controller(kSwordController));
    return {&object, &animator, &box};
}

TEST(Animator, TriggerSwitchesStateReportsTheTagAndReturnsAfterTheClip) {
    HeadlessApp app(0.05f);
    Creature c = MakeSwordsman(app.scene());
    app.Step(3);
    EXPECT_EQ(c.animator->currentStateName(), "idle");
    EXPECT_FALSE(c.animator->CurrentStateHasTag("attack"));

    c.animator->SetTrigger("attack");
    app.Step();
    EXPECT_EQ(c.animator->currentStateName(), "attack");
    EXPECT_EQ(c.animator->currentStateTag(), "attack");
    app.Step(2);
    EXPECT_EQ(c.animator->currentStateName(), "attack") << "the trigger was used up, not re-entered";
    // The entering frame shows the clip at 0 s, so the nine frames after it reach 0.45 s, past the
    // 0.4 s at which the exit transition to idle is due.
    app.Step(7);
    EXPECT_EQ(c.animator->currentStateName(), "idle");
}

TEST(Animator, ColliderTrackEnablesAndSizesTheChildBoxDuringTheSwing) {
    HeadlessApp app(0.05f);
    Creature c = MakeSwordsman(app.scene());
    app.Step();
    c.animator->SetTrigger("attack");
    app.Step();
    EXPECT_FALSE(c.range->enabled()) << "the swing starts with the box closed";
    EXPECT_EQ(c.range->offset(), (Vec2{0, -0.5f}));
    // Two frames of 0.05 s after the entering one reach 0.1 s, the key that opens the box. The
    // size track is stepped, so it jumps to 1 x 0.5 at that key without growing towards it.
    app.Step(2);
    EXPECT_TRUE(c.range->enabled());
    EXPECT_EQ(c.range->size(), (Vec2{1, 0.5f}));
    app.Step(4);
    EXPECT_FALSE(c.range->enabled()) << "closed again at 0.3 s";
}

TEST(Animator, SpeedAndUnscaledTime) {
    HeadlessApp app(0.05f);
    Creature c = MakeSwordsman(app.scene());
    c.animator->SetTrigger("attack");
    c.animator->SetSpeed(0.5f);
    Time::SetTimeScale(0.0f);
    // The pending trigger still changes the state while time is at zero; only the clip stands
    // still. At normal time scale 20 x 0.05 x 0.5 would be 0.5 s, past the end of the 0.4 s clip.
    app.Step(20);
    EXPECT_EQ(c.animator->currentStateName(), "attack") << "game time stands still";
    c.animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    app.Step(10);
    EXPECT_NEAR(c.animator->currentNormalizedTime(), 0.625f, 1e-4f)
        << "10 frames x 0.05 s x speed 0.5 / 0.4 s";
    // Ten more frames bring the clip to 0.5 s, a normalized time of 1.25, beyond the exit time of
    // 1.
    app.Step(10);
    EXPECT_EQ(c.animator->currentStateName(), "idle");
    // The scale is static state, so it is put back and not left at zero for whatever runs next.
    Time::SetTimeScale(1.0f);
}

TEST(Animator, BlendStatePicksTheClipOfTheDominantDirection) {
    // Without a texture the frames stack in one column: frame n starts at pixel row 16 n.
    auto controller = Controller(R"({
      "parameters": [{"name": "x", "type": "float"}, {"name": "y", "type": "float", "default": -1}],
      "clips": {"u": {"frames": [0]}, "r": {"frames": [1]}, "d": {"frames": [2]}, "l": {"frames": [3]}},
      "states": [{"name": "walk", "blend": {"x": "x", "y": "y", "up": "u", "right": "r", "down": "d", "left": "l"}}]
    })");
    HeadlessApp app;
    GameObject& object = app.scene().CreateGameObject("Walker");
    auto& renderer = object.AddComponent<SpriteRenderer>();
    auto& animator = object.AddComponent<Animator>(controller);
    struct Case {
        float x, y;
        int frameRow;
    };
    // The axis with the larger absolute value decides: (-1, 0.9) goes left, to frame 3 and row 48.
    // A tie goes to the vertical axis, so (0.7, 0.7) is up, and so is (0, 0), since a y of zero
    // does not count as down.
    const Case cases[] = {{0, -1, 32}, {0, 1, 0}, {1, 0.5f, 16}, {-1, 0.9f, 48}, {0.7f, 0.7f, 0}, {0, 0, 0}};
    for (const Case& k : cases) {
        animator.SetFloat("x", k.x);
        animator.SetFloat("y", k.y);
        app.Step();
        EXPECT_EQ(renderer.sprite().rect.y, k.frameRow) << k.x << ", " << k.y;
    }
}

// Stands in for a UI component such as a UI group or a rect transform.
class RecordingTarget : public Component, public AnimatedPropertyTarget {
public:
    // Notes the value before answering, so refused properties are recorded too. The return value
    // tells whether this component takes the property.
    bool SetAnimatedFloat(std::string_view property, float value) override {
        floats[std::string(property)] = value;
        return property == "alpha";
    }
    bool SetAnimatedVector(std::string_view property, Vec2 value) override {
        vectors[std::string(property)] = value;
        return property == "anchoredPosition";
    }
    std::map<std::string, float> floats;
    std::map<std::string, Vec2> vectors;
};

TEST(Animator, OtherPropertiesReachComponentsThatAcceptThem) {
    HeadlessApp app(0.1f);
    GameObject& object = app.scene().CreateGameObject("Panel");
    auto& target = object.AddComponent<RecordingTarget>();
    auto& renderer = object.AddComponent<SpriteRenderer>();
    object.AddComponent<Animator>(Controller(R"({
      "clips": {"fade": {"tracks": [
        {"property": "alpha", "keys": [[0, 0], [1, 1]]},
        {"property": "anchoredPosition", "keys": [[0, [0, -100]], [1, [0, 0]]]},
        {"property": "scale", "keys": [[0, [1, 1]], [1, [2, 3]]]},
        {"property": "color", "keys": [[0, [1, 0, 0, 1]], [1, [1, 1, 1, 0]]]}
      ]}},
      "states": [{"name": "in", "clip": "fade", "loop": false}]
    })"));
    // Five frames of 0.1 s reach the middle of the one-second tracks. Alpha runs from 0 to 1, y
    // from -100 to 0, the scale's y from 1 to 3 and green from 0 to 1, which gives 0.5, -50, 2 and
    // 0.5.
    app.Step(5);
    EXPECT_NEAR(target.floats["alpha"], 0.5f, 1e-4f);
    EXPECT_NEAR(target.vectors["anchoredPosition"].y, -50.0f, 1e-3f);
    EXPECT_NEAR(object.transform().localScale().y, 2.0f, 1e-4f);
    EXPECT_NEAR(renderer.color().g, 0.5f, 1e-4f);
    app.Step(10);
    EXPECT_NEAR(target.floats["alpha"], 1.0f, 1e-4f) << "a clip that does not loop holds its last keys";
}

TEST(AnimatorController, RejectsBrokenDocumentsWithAReason) {
    // Pairs of a document and a part of the message expected for it. After the first, each is
    // valid JSON that breaks one rule of the controller format.
    const std::pair<const char*, const char*> cases[] = {
        {"{", "not valid JSON"},
        {R"({"states": []})", "at least one state"},
        {R"({"states": [{"name": "a", "clip": "missing"}]})", "unknown clip: missing"},
        {R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "b"}]})", "unknown state: b"},
        {R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "a", "conditions": [{"parameter": "p"}]}]})",
         "unknown parameter: p"},
        {R"({"clips": {"c": {"tracks": [{"property": "alpha", "keys": [[1, 0], [0, 1]]}]}}, "states": [{"name": "a"}]})",
         "out of time order"},
    };
    for (const auto& [text, reason] : cases) {
        std::string error;
        EXPECT_EQ(AnimatorController::ParseText(text, error), nullptr) << text;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

TEST(AnimatorController, RefusesFramesAndCellsThatAreNoPixelRectangleAndNamesTheClip) {
    // The range of frame numbers ends at the largest 32-bit signed int. A number inside it can
    // still be refused for its pixel position: without a texture frame n starts at row 16 n, and
    // 444444444 x 16 is 7111111104, too large for an int.
    const std::pair<const char*, const char*> cases[] = {
        {R"("frames": [1e20])", "clip \"walk\": frame 1e+20 is not a whole number from 0 to 2147483647"},
        {R"("frames": [0, 1.5])", "clip \"walk\": frame 1.5 is not a whole number from 0 to 2147483647"},
        {R"("frames": [-1])", "clip \"walk\": frame -1 is not a whole number from 0 to 2147483647"},
        {R"("frames": [2147483648])", "clip \"walk\": frame 2147483648 is not a whole number"},
        {R"("frames": ["0"])", "clip \"walk\": frame \"0\" is not a whole number"},
        {R"("frames": 3)", "clip \"walk\": \"frames\" is not a list"},
        {R"("frames": [444444444])", "clip \"walk\": frame 444444444 lies beyond any texture"},
        {R"("cell": [32, 2147483647], "frames": [1])", "clip \"walk\": frame 1 lies beyond any texture"},
        {R"("cell": [1e20, 16], "frames": [0])", "clip \"walk\": the cell is not two whole numbers from 1"},
        {R"("cell": [16, 0], "frames": [0])", "clip \"walk\": the cell is not two whole numbers from 1"},
        {R"("cell": [16.5, 16], "frames": [0])", "clip \"walk\": the cell is not two whole numbers from 1"},
        {R"("cell": [16], "frames": [0])", "clip \"walk\": the cell is not two whole numbers from 1"},
    };
    for (const auto& [clip, reason] : cases) {
        const std::string text = std::string(R"({"clips": {"walk": {)") + clip +
                                 R"(}}, "states": [{"name": "a", "clip": "walk"}]})";
        std::string error;
        EXPECT_EQ(AnimatorController::ParseText(text, error), nullptr) << text;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
    std::string error;
    // The highest frame that fits: it starts at row 134217726 x 16 = 2147483616 and ends at
    // 2147483632, while the next one would end at 2147483648, one above the largest int.
    const auto wide = AnimatorController::ParseText(
        R"({"clips": {"walk": {"cell": [16, 16], "frames": [0, 134217726]}}, "states": [{"name": "a", "clip": "walk"}]})",
        error);
    ASSERT_NE(wide, nullptr) << error;
    EXPECT_EQ(wide->clips()[0].frames[1].rect.y, 134217726 * 16);
}

TEST(AnimationClip, AFrameRateTooFastForTheClockShowsTheLastFrame) {
    AnimationClip clip;
    clip.frames.resize(3);
    clip.framesPerSecond = 1e9f;
    EXPECT_EQ(clip.FrameAt(0.0f), 0);
    // 1e9 frames per second for 10 s is 1e10, too large for a 32-bit int, so the index has to be
    // limited before it is converted.
    EXPECT_EQ(clip.FrameAt(10.0f), 2);
    clip.framesPerSecond = std::numeric_limits<float>::infinity();
    // Infinity and NaN have no integer value either; both have to give the last frame, 2.
    EXPECT_EQ(clip.FrameAt(0.5f), 2);
    EXPECT_EQ(clip.FrameAt(std::numeric_limits<float>::quiet_NaN()), 2);
}

TEST(Animator, UnknownParameterWarnsAndChangesNothing) {
    HeadlessApp app;
    Creature c = MakeSwordsman(app.scene());
    LogCapture log;
    EXPECT_TRUE(c.animator->HasParameter("attack", AnimatorParameterType::Trigger));
    EXPECT_FALSE(c.animator->HasParameter("attack", AnimatorParameterType::Float));
    EXPECT_FALSE(c.animator->HasParameter("jump", AnimatorParameterType::Trigger));
    // Asking with HasParameter is silent, even for a missing name or a wrong type.
    EXPECT_TRUE(log.entries().empty());
    c.animator->SetTrigger("jump");
    // The name exists, but as a trigger; setting it as a float must not start the attack.
    c.animator->SetFloat("attack", 1.0f);
    app.Step();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "jump"));
    EXPECT_EQ(c.animator->currentStateName(), "idle");
}

} // namespace
} // namespace engine
