/*
 * Checks how the painter clips textured rectangles and turns them into quads. The tests draw into
 * a plain list and read the quads back, so no renderer is needed. Input rectangles measure y from
 * the bottom, the resulting targets from the top.
 */
#include "engine/ui/UiPainter.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A 4 x 1 texture drawn 40 pixels wide on a 100 pixel high screen: each texel is 10 pixels.
TEST(UiPainter, ACutThroughATexelDrawsThatTexelAloneIntoTheVisiblePart) {
    auto texture = Texture::Solid(4, 1, Texture::Pack(255, 255, 255));
    DrawList list;
    UiPainter painter(list, 100);
    // The clip spans x 15 to 35. Texel 0 ends at 10 and is dropped, texel 1 keeps 15 to 20, texel
    // 2 stays whole and texel 3 keeps 30 to 35.
    painter.SetClip({15, 0, 20, 100});
    painter.Draw(*texture, {0, 0, 4, 1}, {0, 50, 40, 10}, Color::White());
    ASSERT_EQ(list.quads.size(), 3u);
    EXPECT_EQ(list.quads[0].source, (RectInt{1, 0, 1, 1}));
    // The top edge is at 100 - (50 + 10) = 40.
    EXPECT_EQ(list.quads[0].target, (Rect{15, 40, 5, 10}));
    EXPECT_EQ(list.quads[1].source, (RectInt{2, 0, 1, 1}));
    EXPECT_EQ(list.quads[1].target, (Rect{20, 40, 10, 10}));
    EXPECT_EQ(list.quads[2].source, (RectInt{3, 0, 1, 1}));
    EXPECT_EQ(list.quads[2].target, (Rect{30, 40, 5, 10}));
}

TEST(UiPainter, NothingOutsideTheClipAndWholeQuadsInside) {
    auto texture = Texture::Solid(2, 2, Texture::Pack(255, 255, 255));
    DrawList list;
    UiPainter painter(list, 100);
    painter.SetClip({0, 0, 50, 50});
    painter.Draw(*texture, {0, 0, 2, 2}, {60, 10, 10, 10}, Color::White());
    EXPECT_TRUE(list.quads.empty());
    // The edges 10.4 and 20.4 round to 10 and 20. Nothing is cut, so one quad covers the whole
    // texture.
    painter.Draw(*texture, {0, 0, 2, 2}, {10.4f, 10, 10, 10}, Color::White());
    ASSERT_EQ(list.quads.size(), 1u);
    EXPECT_EQ(list.quads[0].target, (Rect{10, 80, 10, 10})) << "edges land on whole pixels, y from the top";
}

} // namespace
} // namespace engine
