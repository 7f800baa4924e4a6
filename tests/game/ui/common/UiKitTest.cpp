/*
 * Builds a canvas in a headless app, lays a block over a screen-filling button and sends one tap
 * through the engine's input to see which of the two gets it. The pass runs twice, first with a
 * block that lets pointers through, then with one that catches them. Each pass makes its own app
 * and click counter, so nothing carries over.
 */
#include "game/ui/common/UiKit.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace quorvale {
namespace {

constexpr engine::Vec2 kScreenCentre{640, 360};

// A screen-wide kit button with a block over its middle: decoration lets taps through to the
// button, a block that catches pointers keeps them.
TEST(UiKit, ABlockOverAButtonTakesTheTapOnlyWhenItCatchesPointers) {
    for (bool catchesPointers : {false, true}) {
        engine::testing::HeadlessApp app;
        engine::Transform& canvas =
            app.scene().CreateGameObject("Ui").AddComponent<engine::Canvas>().transform();
        engine::RectTransform& rect = ui::Filled(canvas, "Button");
        ui::AddPanel(rect.gameObject(), {.color = palette::kBlue});
        int clicks = 0;
        ui::AddButton(rect, "GO", {}).onClick.AddListener([&clicks] { ++clicks; });
        engine::RectTransform& block = ui::Element(canvas, "Block", {.size = {400, 200}});
        engine::RectTransform& face =
            ui::AddBlock(block, {.face = palette::kRed, .outline = 8, .catchesPointers = catchesPointers});

        // The outline takes 8 from the left and 8 from the right: 400 - 16 = 384.
        EXPECT_EQ(face.size().x, 400 - 2 * 8) << "the face sits inside the outline";
        // Down and up carry the same finger id and point and are both queued before the single
        // step, so one frame has to handle the whole tap.
        engine::Input::Inject(
            engine::InputEvent::Touch(engine::InputEvent::Type::TouchDown, 1, kScreenCentre));
        engine::Input::Inject(engine::InputEvent::Touch(engine::InputEvent::Type::TouchUp, 1, kScreenCentre));
        app.Step();
        EXPECT_EQ(clicks, catchesPointers ? 0 : 1) << "catchesPointers " << catchesPointers;
    }
}

} // namespace
} // namespace quorvale
