/*
 * Tests the swipe pager by injecting touch events into a full app with null backends and stepping
 * it frame by frame. Build makes a scene with a window and its pages, Drag plays one complete
 * finger gesture, and Offset tells how far the row is from the selected page. The tests cover the
 * layout, the distance a swipe needs, the stops at both ends, gestures outside the swipe band and
 * a very long frame.
 */
#include "game/menu/CarouselView.h"
#include "engine/app/Application.h"
#include "engine/app/Backends.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/common/UiKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace quorvale {
namespace {

using engine::InputEvent;
using engine::Vec2;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kWide = 600.0f;
// Distance between neighbouring pages: the window's 600 units plus a gap of 30.
constexpr float kStep = kWide + 30.0f;
// Inside the swipe band of a 1920 x 1080 screen, and below it.
constexpr float kBandY = 800.0f;
constexpr float kBelowBandY = 300.0f;

// A pager of a few pages in a window 600 units wide, on a canvas at its reference size.
class CarouselViewTest : public ::testing::Test {
protected:
    // Can be called more than once in a test: each call loads a new scene, and pager then points
    // to the new view.
    void Build(int pageCount) {
        app.scenes().Register("Pager", [this, pageCount](engine::Scene& scene) {
            engine::Transform& canvas =
                scene.CreateGameObject("Canvas").AddComponent<engine::Canvas>().transform();
            engine::RectTransform& window = ui::Element(canvas, "Window", {.size = {kWide, 400}});
            auto& view = window.gameObject().AddComponent<CarouselView>();
            view.window = &window.gameObject();
            for (int j = 0; j < pageCount; ++j) {
                engine::RectTransform& page = ui::Element(window.transform(), "Page", {.size = {kWide, 400}});
                page.gameObject().AddComponent<engine::Image>(engine::Color::White());
                view.pages.emplace_back(&page);
            }
            pager = &view;
        });
        ASSERT_TRUE(app.scenes().LoadImmediate("Pager"));
        // Gives the view frames to lay out its pages, since tests read the positions right after
        // Build.
        Step(2);
    }
    void Step(int frames = 1, float frame = kFrame) { app.Step(frames, frame); }
    // Each event gets a frame of its own, so the view sees press, move and lift one after the
    // other.
    void Touch(InputEvent::Type type, Vec2 at) {
        engine::Input::Inject(InputEvent::Touch(type, finger, at));
        Step();
    }
    // Down at x = 1000, moves by dx in one step, lifts, and lets the row settle.
    void Drag(float dx, float y = kBandY) {
        // A new finger id for each gesture keeps it apart from the one before.
        ++finger;
        Touch(InputEvent::Type::TouchDown, {1000, y});
        Touch(InputEvent::Type::TouchMove, {1000 + dx, y});
        Touch(InputEvent::Type::TouchUp, {1000 + dx, y});
        // Half a second at 60 frames per second, in which the row has to come to rest.
        Step(30);
    }
    // The offset at rest of the selected page: 0 once the row has eased onto it.
    float Offset() const { return pager->screenPosition + static_cast<float>(pager->SelectedPage()) * kStep; }

    engine::Application app{std::make_unique<engine::NullPlatform>(Vec2{1920, 1080}),
                            std::make_unique<engine::NullRenderer>()};
    // Belongs to the loaded scene and is valid only until the next Build.
    CarouselView* pager = nullptr;
    int64_t finger = 0;
};

TEST_F(CarouselViewTest, LaysThePagesOutOneWindowAndAGapApart) {
    Build(3);
    EXPECT_EQ(pager->wide, kWide);
    EXPECT_EQ(pager->pages[2]->anchoredPosition().x, 2 * kStep);
    EXPECT_EQ(pager->SelectedPage(), 0);
    EXPECT_EQ(pager->pages[0]->gameObject().GetComponent<engine::Image>()->color().a, 1.0f);
    EXPECT_EQ(pager->pages[1]->gameObject().GetComponent<engine::Image>()->color().a, 0.5f);
    // The fade is already in place after Build, but the scale eases towards its target, so it
    // needs time before it can be compared.
    Step(60);
    EXPECT_NEAR(pager->pages[1]->localScale().x, CarouselView::UNSELECTED_SCALE, 0.01f);
}

struct SwipeCase {
    const char* what;
    int pages;
    // Horizontal distances of the swipes in order; negative values go left, towards later pages.
    std::vector<float> drags;
    int selected;
};

TEST_F(CarouselViewTest, ASwipeTurnsOnePageNeverPastTheEnds) {
    // A swipe has to go further than 30 to turn the page, in either direction. The back and forth
    // case visits pages 1, 2, 1, 0 and 1; with two pages, the second left swipe and the last two
    // right swipes have no effect.
    const SwipeCase cases[] = {
        {"31 to the left turns", 3, {-31}, 1},
        {"exactly 30 snaps back", 3, {-30}, 0},
        {"30 to the right snaps back", 3, {-31, 30}, 1},
        {"back to the first", 3, {-31, 31}, 0},
        {"right on the first page stays", 3, {31}, 0},
        {"to the last page", 3, {-31, -31}, 2},
        {"left on the last page stays", 3, {-31, -31, -31}, 2},
        {"back and forth", 3, {-31, -31, 31, 31, -31}, 1},
        {"a single page stays put both ways", 1, {31, -31}, 0},
        {"two pages", 2, {-40, -40, 40, 40, 40}, 0},
    };
    for (const SwipeCase& c : cases) {
        Build(c.pages);
        for (float drag : c.drags) {
            Drag(drag);
        }
        EXPECT_EQ(pager->SelectedPage(), c.selected) << c.what;
        // On page 1 the row rests at -630, and adding 1 * 630 gives 0.
        EXPECT_NEAR(Offset(), 0.0f, 0.5f) << c.what << ": the row rests on its page";
    }
}

TEST_F(CarouselViewTest, AShortDragEndsWithItsFingerSoALaterPressBelowTheBandDoesNothing) {
    Build(3);
    Drag(-20);
    ++finger;
    // This press moves 100 to the left, far more than a swipe needs. It would turn the page if the
    // view still took the earlier drag as going on.
    Touch(InputEvent::Type::TouchDown, {1000, kBelowBandY});
    Touch(InputEvent::Type::TouchMove, {900, kBelowBandY});
    Touch(InputEvent::Type::TouchUp, {900, kBelowBandY});
    Step(30);
    EXPECT_EQ(pager->SelectedPage(), 0);
    EXPECT_NEAR(Offset(), 0.0f, 0.5f);
}

TEST_F(CarouselViewTest, ALongFrameRightAfterASwipeStillLandsOnThePage) {
    Build(3);
    ++finger;
    Touch(InputEvent::Type::TouchDown, {1000, kBandY});
    Touch(InputEvent::Type::TouchMove, {900, kBandY});
    // Injected directly because Touch would follow it with a normal frame, and the long frame has
    // to be the one that handles the lift.
    engine::Input::Inject(InputEvent::Touch(InputEvent::Type::TouchUp, finger, {900, kBandY}));
    // A third of a second in one frame: the longest the engine lets a frame be.
    Step(1, 0.34f);
    // Only a few short frames are left to settle, so the long one must neither overshoot the page
    // nor throw the row off it.
    Step(5);
    EXPECT_EQ(pager->SelectedPage(), 1);
    EXPECT_NEAR(Offset(), 0.0f, 0.5f);
}

} // namespace
} // namespace quorvale
