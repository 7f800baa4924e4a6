/*
 * Checks that a carousel turns drags and scroll requests into a selected card and then glides that
 * card to the centre. The fixture builds the strip, its content and the cards, and records the
 * reported selections. The tests inject touches or call ScrollTo, look at the selection at once,
 * and step about a second of frames before they measure positions.
 */
#include "UiFixture.h"

#include "engine/ui/SnapCarousel.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

using T = InputEvent::Type;

// Four cards 400 units apart in a full-width strip; card 0 starts in the centre.
class Carousel : public ::testing::Test {
protected:
    Carousel() {
        RectTransform& strip = ui.Panel("Strip", {0.5f, 0.5f}, {}, {1920, 400});
        carousel = &strip.gameObject().AddComponent<SnapCarousel>();
        RectTransform& content = ui.Rect("Content", {0.5f, 0.5f}, {}, {0, 0}, &strip.gameObject());
        for (int i = 0; i < 4; ++i) {
            // The cards are all created at the same place; the carousel spreads them once it has
            // its content and spacing.
            ui.Panel("Card" + std::to_string(i), {0.5f, 0.5f}, {}, {300, 300}, &content.gameObject());
        }
        carousel->SetContent(&content);
        carousel->SetSpacing(400);
        carousel->onSelectionChanged.AddListener([this](int index) { reported.push_back(index); });
    }
    // Each touch event gets its own frame, so the carousel sees a press, a drag and a release in
    // turn. On this 1920 x 1080 screen a pixel equals a canvas unit.
    void Swipe(float dx) {
        ui.Touch(T::TouchDown, 1, {960, 540});
        ui.Step();
        ui.Touch(T::TouchMove, 1, {960 + dx, 540});
        ui.Step();
        ui.Touch(T::TouchUp, 1, {960 + dx, 540});
        ui.Step();
    }
    float CardCenter(int i) {
        return ui.scene()
            .Find("Card" + std::to_string(i))
            ->GetComponent<RectTransform>()
            ->screenRect()
            .center()
            .x;
    }
    UiApp ui;
    SnapCarousel* carousel;
    std::vector<int> reported;
};

TEST_F(Carousel, ASwipeSnapsTheNextCardToTheCentre) {
    Swipe(-120);
    // The selection changes on release, before the glide ends. A drag of 120 is just 0.3 of the
    // spacing, so the nearest card would still be card 0; the swipe itself moves on by one.
    EXPECT_EQ(carousel->selectedIndex(), 1);
    ui.Step(60);
    EXPECT_FALSE(carousel->snapping());
    EXPECT_NEAR(CardCenter(1), 960, 0.5);
    EXPECT_EQ(reported, std::vector<int>{1});
}

TEST_F(Carousel, ShortDragsSnapBackAndTheEndsHold) {
    Swipe(-20);
    ui.Step(60);
    EXPECT_EQ(carousel->selectedIndex(), 0);
    EXPECT_NEAR(CardCenter(0), 960, 0.5);
    Swipe(200);
    ui.Step(60);
    EXPECT_EQ(carousel->selectedIndex(), 0) << "nothing lies before the first card";
    EXPECT_TRUE(reported.empty());
}

TEST_F(Carousel, ALongDragLandsOnTheNearestCard) {
    Swipe(-900);
    // 900 / 400 = 2.25 cards, which rounds to card 2, so a long drag is not limited to one step.
    EXPECT_EQ(carousel->selectedIndex(), 2);
    ui.Step(60);
    EXPECT_NEAR(CardCenter(2), 960, 0.5);
}

TEST_F(Carousel, ScrollToClampsAndCanJump) {
    carousel->ScrollTo(3, false);
    ui.Step();
    EXPECT_EQ(carousel->selectedIndex(), 3);
    EXPECT_NEAR(CardCenter(3), 960, 0.5);
    // An index past the end is held at 3. That is already selected, so nothing is reported, as the
    // final list shows.
    carousel->ScrollTo(10);
    EXPECT_EQ(carousel->selectedIndex(), 3);
    carousel->ScrollTo(1);
    ui.Step();
    EXPECT_TRUE(carousel->snapping());
    ui.Step(60);
    EXPECT_NEAR(CardCenter(1), 960, 0.5);
    EXPECT_EQ(reported, (std::vector<int>{3, 1}));
}

} // namespace
} // namespace engine::testing
