/*
 * Checks how touches and the mouse become down, drag, up and click events on UI elements. Input is
 * queued and handled in order by the next Step. A pointer belongs to the element it went down on
 * until it is lifted, and a click needs the release on that element too. PointerLog entries read
 * as element, event and pointer id, so one log shows who heard what and in which order. The later
 * tests cover groups, buttons and scrolling, which build on this.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiGroup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::testing {
namespace {

using T = InputEvent::Type;
using ::testing::ElementsAre;
using Log = std::vector<std::string>;

// Two buttons side by side at the bottom of a 1920 x 1080 screen.
class TwoButtons : public ::testing::Test {
protected:
    TwoButtons() {
        left = &ui.Panel("Left", {0, 0}, {200, 200}, {200, 200}).gameObject();
        // Anchored to the right edge, so -200 puts its centre at 1920 - 200 = 1720, where onRight
        // points.
        right = &ui.Panel("Right", {1, 0}, {-200, 200}, {200, 200}).gameObject();
        left->AddComponent<PointerLog>(log);
        right->AddComponent<PointerLog>(log);
    }
    UiApp ui;
    Log log;
    GameObject* left;
    GameObject* right;
    const Vec2 onLeft{200, 200};
    const Vec2 onRight{1720, 200};
};

TEST_F(TwoButtons, TwoFingersHoldTwoButtonsAtOnce) {
    // Both touches are handled in the same Step; the finger id keeps them apart.
    ui.Touch(T::TouchDown, 1, onLeft);
    ui.Touch(T::TouchDown, 2, onRight);
    ui.Step();
    EXPECT_THAT(log, ElementsAre("Left down 1", "Right down 2"));
    EXPECT_EQ(ui.events().PressedObject(1), left);
    EXPECT_EQ(ui.events().PressedObject(2), right);
    log.clear();

    // Lifting one finger leaves the other where it is.
    ui.Touch(T::TouchUp, 2, onRight);
    ui.Step();
    EXPECT_THAT(log, ElementsAre("Right up 2", "Right click 2"));
    EXPECT_EQ(ui.events().PressedObject(1), left);
    log.clear();
    ui.Touch(T::TouchUp, 1, onLeft);
    ui.Step();
    EXPECT_THAT(log, ElementsAre("Left up 1", "Left click 1"));
}

TEST_F(TwoButtons, AFingerThatLeavesKeepsSendingToItsElement) {
    ui.Touch(T::TouchDown, 7, onLeft);
    ui.Step();
    // On neither button: Left covers 100..300 on both axes. The drag still goes to Left, which
    // holds the finger.
    ui.Touch(T::TouchMove, 7, {900, 500});
    ui.Step();
    ui.Touch(T::TouchMove, 7, onRight);
    ui.Step();
    ui.Touch(T::TouchUp, 7, onRight);
    ui.Step();
    // No click: it came up on another element, which hears nothing of it.
    EXPECT_THAT(log, ElementsAre("Left down 7", "Left drag 7", "Left drag 7", "Left up 7"));
}

TEST_F(TwoButtons, AClickNeedsDownAndUpOnTheSameElement) {
    ui.Touch(T::TouchDown, 1, onRight);
    ui.Touch(T::TouchUp, 1, onRight);
    // The second finger goes down on empty space, so it has no element, and lifting it over Left
    // causes neither an up nor a click.
    ui.Touch(T::TouchDown, 2, {960, 900});
    ui.Touch(T::TouchUp, 2, onLeft);
    ui.Step();
    EXPECT_THAT(log, ElementsAre("Right down 1", "Right up 1", "Right click 1"));
}

TEST_F(TwoButtons, TheMouseIsOnePointerMore) {
    Input::Inject(InputEvent::Mouse(T::MouseDown, onLeft));
    Input::Inject(InputEvent::Mouse(T::MouseUp, onLeft));
    // The right mouse button sends nothing to the elements. The mouse has the pointer id -1, apart
    // from the finger ids used here.
    Input::Inject(InputEvent::Mouse(T::MouseDown, onRight, MouseButton::Right));
    ui.Step();
    EXPECT_THAT(log, ElementsAre("Left down -1", "Left up -1", "Left click -1"));
}

TEST_F(TwoButtons, LosingTheFocusLiftsEveryFingerWithoutAClick) {
    ui.Touch(T::TouchDown, 1, onLeft);
    ui.Step();
    // The fingers count as lifted, so the element gets its up event and can let go, but no click
    // that would set off an action. The pointer is forgotten as well.
    Input::Inject({T::FocusLost});
    ui.Step();
    EXPECT_THAT(log, ElementsAre("Left down 1", "Left up 1"));
    EXPECT_EQ(ui.events().pointerCount(), 0u);
}

TEST_F(TwoButtons, ChildrenCatchPointersForTheirHandlingParent) {
    // Lies over the centre of Left and has no handler of its own, so the event goes up to the
    // parent.
    ui.Panel("Icon", {0.5f, 0.5f}, {}, {50, 50}, left);
    ui.Touch(T::TouchDown, 1, onLeft);
    ui.Step();
    EXPECT_THAT(log, ElementsAre("Left down 1"));
}

// One run of the test below: a name, the setting, and the single log entry expected.
struct GroupCase {
    const char* name;
    bool blocksRaycasts;
    const char* expected;
};

class InvisibleCover : public ::testing::TestWithParam<GroupCase> {};

TEST_P(InvisibleCover, AnAlphaZeroGroupBlocksOnlyWhenItSaysSo) {
    UiApp ui;
    Log log;
    ui.Panel("Below", {0.5f, 0.5f}, {}, {400, 400}).gameObject().AddComponent<PointerLog>(log);
    // Created after Below with the same place and size, so it lies on top and is asked first.
    GameObject& cover = ui.Panel("Cover", {0.5f, 0.5f}, {}, {400, 400}).gameObject();
    cover.AddComponent<PointerLog>(log);
    UiGroup& group = cover.AddComponent<UiGroup>();
    // Being invisible does not let pointers through by itself; that is decided by the setting in
    // the next line.
    group.SetAlpha(0);
    group.SetBlocksRaycasts(GetParam().blocksRaycasts);
    ui.Touch(T::TouchDown, 3, {960, 540});
    ui.Step();
    EXPECT_THAT(log, ElementsAre(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Groups, InvisibleCover,
                         ::testing::Values(GroupCase{"Blocking", true, "Cover down 3"},
                                           GroupCase{"PassingThrough", false, "Below down 3"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Button, ClicksOnlyWhileUsableAndShowsThePress) {
    UiApp ui;
    GameObject& object = ui.Panel("Button", {0.5f, 0.5f}, {}, {300, 100}).gameObject();
    Button& button = object.AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    ui.Touch(T::TouchDown, 1, {960, 540});
    // A frame between down and up, so that the tint of the pressed state can be seen before the
    // release takes it away.
    ui.Step();
    EXPECT_EQ(object.GetComponent<Image>()->stateTint(), Button::kPressedTint);
    ui.Touch(T::TouchUp, 1, {960, 540});
    ui.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(object.GetComponent<Image>()->stateTint(), Color::White());

    // The group sits on the button's own object and is enough to disable it: the tap causes no
    // click, and the tint shows the disabled state.
    object.AddComponent<UiGroup>().SetInteractable(false);
    ui.Touch(T::TouchDown, 1, {960, 540});
    ui.Touch(T::TouchUp, 1, {960, 540});
    ui.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(object.GetComponent<Image>()->stateTint(), Button::kDisabledTint);
}

// A dialog that listens to a button elsewhere must not be called once it is gone.
TEST(Button, DropsTheListenersOfADestroyedOwner) {
    UiApp ui;
    GameObject& object = ui.Panel("Button", {0.5f, 0.5f}, {}, {300, 100}).gameObject();
    Button& button = object.AddComponent<Button>();
    GameObject& dialog = ui.scene().CreateGameObject("Dialog");
    std::vector<std::string> heard;
    // Tied to the dialog as its owner, unlike the last listener below, which has none and stays
    // until the button goes.
    button.onPointerDown.AddListener(dialog, [&] { heard.push_back("dialog down"); });
    button.onClick.AddListener(dialog, [&] { heard.push_back("dialog click"); });
    button.onClick.AddListener([&] { heard.push_back("free click"); });
    ui.scene().Destroy(dialog);
    // Both listeners are still there because Destroy takes effect at the end of the frame.
    EXPECT_EQ(button.onClick.listenerCount(), 2u);
    ui.Step();
    EXPECT_EQ(button.onClick.listenerCount(), 1u);

    ui.Touch(T::TouchDown, 1, {960, 540});
    ui.Touch(T::TouchUp, 1, {960, 540});
    ui.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"free click"}));
}

TEST(ScrollView, AButtonHandsAMovingFingerToItsListAndDoesNotClick) {
    UiApp ui;
    RectTransform& view = ui.Panel("View", {0.5f, 0.5f}, {}, {400, 400});
    ScrollView& scroll = view.gameObject().AddComponent<ScrollView>();
    RectTransform& content = ui.Rect("Content", {0.5f, 1}, {}, {400, 1000}, &view.gameObject());
    // With anchor and pivot at the top, the content starts at y = 0 and its y grows as it moves
    // up.
    content.SetPivot({0.5f, 1});
    scroll.SetContent(&content);
    GameObject& item = ui.Panel("Item", {0.5f, 1}, {0, -100}, {300, 100}, &content.gameObject()).gameObject();
    int clicks = 0;
    item.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });

    // The item sits 100 units below the top of the view: y = 540 + 200 - 100.
    ui.Touch(T::TouchDown, 1, {960, 640});
    ui.Step();
    // 60 units up is far enough for the list to take the finger over from the button.
    ui.Touch(T::TouchMove, 1, {960, 700});
    ui.Step();
    ui.Touch(T::TouchMove, 1, {960, 900});
    ui.Step();
    // The finger is still down here; the button has already given it up.
    EXPECT_FALSE(item.GetComponent<Button>()->pressed());
    ui.Touch(T::TouchUp, 1, {960, 900});
    ui.Step();
    EXPECT_EQ(clicks, 0);
    // The content follows the whole way of the finger, including the part before the list took
    // over: 900 - 640 = 260.
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 260);

    // Past its end the content stops: it never uncovers the view.
    Input::Inject(InputEvent::Mouse(T::MouseMove, {960, 540}));
    InputEvent wheel{T::MouseWheel};
    wheel.amount = {0, -20};
    Input::Inject(wheel);
    ui.Step();
    // The content is 1000 high and the view 400, so 600 is the furthest it can go; a vertical
    // position of 0 means the bottom end.
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 600);
    EXPECT_FLOAT_EQ(scroll.verticalPosition(), 0);
}

} // namespace
} // namespace engine::testing
