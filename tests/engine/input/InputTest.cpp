/*
 * Checks how injected events turn into the input state that game code polls. Each test builds a
 * HeadlessApp, injects events and calls Step, and the state is read after that step. A key press
 * and a lifted finger show for one frame, whereas held keys and resting fingers carry on into
 * later frames until an event ends them.
 */
#include "engine/scene/SceneFixture.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using T = InputEvent::Type;

TEST(Input, KeysAreDownForOneFrameAndHeldUntilReleased) {
    testing::HeadlessApp h;
    Input::Inject(InputEvent::KeyDownEvent(Key::Space));
    h.Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Space));
    h.Step();
    EXPECT_FALSE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Space));
    Input::Inject(InputEvent::KeyUpEvent(Key::Space));
    h.Step();
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    EXPECT_FALSE(Input::GetKey(Key::Space));
}

TEST(Input, TouchesAreTrackedByIdThroughTheirPhases) {
    testing::HeadlessApp h;
    Input::Inject(InputEvent::Touch(T::TouchDown, 7, {100, 100}));
    Input::Inject(InputEvent::Touch(T::TouchDown, 9, {500, 300}));
    h.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::FindTouch(7)->phase, TouchPhase::Began);
    Input::Inject(InputEvent::Touch(T::TouchMove, 9, {520, 290}));
    Input::Inject(InputEvent::Touch(T::TouchUp, 7, {100, 100}));
    h.Step();
    EXPECT_EQ(Input::FindTouch(7)->phase, TouchPhase::Ended);
    EXPECT_EQ(Input::FindTouch(9)->phase, TouchPhase::Moved);
    // From (500, 300) to (520, 290), so the delta carries the sign of each axis.
    EXPECT_EQ(Input::FindTouch(9)->deltaPosition, (Vec2{20, -10}));
    h.Step();
    EXPECT_EQ(Input::FindTouch(7), nullptr) << "a lifted finger is gone the frame after";
    // No event came for finger 9 in this frame, so it is down but at rest.
    EXPECT_EQ(Input::FindTouch(9)->phase, TouchPhase::Stationary);
    Input::Inject(InputEvent::Touch(T::TouchMove, 42, {0, 0}));
    h.Step();
    EXPECT_EQ(Input::FindTouch(42), nullptr) << "a move of a finger that never went down is ignored";
}

// Keeps the focus changes it hears in order, so that a repeated or missing call shows up.
struct FocusProbe : Component {
    std::vector<bool> heard;
    void OnApplicationFocus(bool focused) override { heard.push_back(focused); }
};

TEST(Input, FocusChangesReachListenersAndComponentsOnceAndReleaseHeldKeys) {
    testing::HeadlessApp h;
    auto& probe = h.scene().CreateGameObject("probe").AddComponent<FocusProbe>();
    std::vector<bool> listener;
    h.app.AddFocusListener([&](bool f) { listener.push_back(f); });
    Input::Inject(InputEvent::KeyDownEvent(Key::W));
    h.Step();
    // Two losses in a row count as one change, since the app has already lost focus at the second.
    Input::Inject({T::FocusLost});
    Input::Inject({T::FocusLost});
    h.Step();
    // W is let go by the loss of focus itself, with no key-up injected.
    EXPECT_FALSE(Input::GetKey(Key::W)) << "the key-up of a key released elsewhere never arrives";
    Input::Inject({T::FocusGained});
    h.Step();
    EXPECT_EQ(probe.heard, (std::vector<bool>{false, true}));
    EXPECT_EQ(listener, (std::vector<bool>{false, true}));
    EXPECT_TRUE(h.app.focused());
}

} // namespace
} // namespace engine
