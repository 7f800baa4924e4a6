/*
 * Checks which shapes colliders put into the physics world and which body they attach to. The
 * tests change components or transforms, run a step so that the world takes the change in, then
 * read CollectDebugShapes or attachedRigidbody. A box shows up as four segments and a circle as
 * one shape, so the shape counts tell how many colliders are present.
 */
#include "PhysicsTestScene.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::PhysicsScene;

// Bounding rectangle of the segments with the given colour; circles are passed over. With no match
// the start values remain and the width comes out negative, so a comparison with a real rectangle
// fails.
Rect Bounds(const std::vector<PhysicsDebugShape>& shapes, Color color) {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const PhysicsDebugShape& shape : shapes) {
        if (shape.kind != PhysicsDebugShape::Kind::Segment || shape.color != color) {
            continue;
        }
        for (Vec2 p : {shape.from, shape.to}) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Compares with a tolerance because rotation and scaling leave small rounding errors.
void ExpectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.width, expected.width, 1e-4f);
    EXPECT_NEAR(actual.height, expected.height, 1e-4f);
}

TEST(Collider2D, OutlinesFollowPositionRotationScaleAndOffset) {
    PhysicsScene s;
    GameObject& arrow = s.Object("arrow", {3.0f, 4.0f});
    arrow.transform().SetRotation(90.0f);
    arrow.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    auto& box = arrow.AddComponent<BoxCollider2D>();
    box.SetSize({1.0f, 0.25f});
    // Scale 2 makes the box 2 by 0.5 and the offset 1. Turned by 90 degrees it is 0.5 wide and 2
    // high around (3, 5), so it spans x 2.75 to 3.25 and y 4 to 6.
    box.SetOffset({0.5f, 0.0f});
    GameObject& blast = s.Object("blast", {-1.0f, 0.0f});
    auto& circle = blast.AddComponent<CircleCollider2D>();
    circle.SetIsTrigger(true);
    circle.SetRadius(0.5f);
    // With an uneven scale the radius becomes 0.5 * 3 = 1.5, from the larger of the two factors.
    blast.transform().SetLocalScale({3.0f, 1.0f, 1.0f});
    s.Step(1);

    auto shapes = s.world().CollectDebugShapes();
    ASSERT_EQ(shapes.size(), 5u);
    // Turned by 90 degrees the box stands upright, its offset carried up along the rotated x axis.
    ExpectRect(Bounds(shapes, PhysicsDebugShape::kSolidColor), {2.75f, 4.0f, 0.5f, 2.0f});
    auto circleShape = std::find_if(shapes.begin(), shapes.end(),
                                    [](const auto& d) { return d.kind == PhysicsDebugShape::Kind::Circle; });
    ASSERT_NE(circleShape, shapes.end());
    EXPECT_EQ(circleShape->color, PhysicsDebugShape::kTriggerColor);
    EXPECT_NEAR(circleShape->from.x, -1.0f, 1e-5f);
    EXPECT_NEAR(circleShape->radius, 1.5f, 1e-5f) << "a circle takes the larger scale";

    box.SetSize({0.0f, 0.25f});
    arrow.transform().SetPosition(Vec2{0.0f, 0.0f});
    s.Step(1);
    EXPECT_EQ(s.world().CollectDebugShapes().size(), 1u) << "a box without area has no shape";
}

TEST(Collider2D, AttachesToTheNearestBodyWhateverTheOrderOfAdding) {
    PhysicsScene s;
    GameObject& hero = s.Object("hero", {0.0f, 0.0f});
    auto& ownBox = hero.AddComponent<BoxCollider2D>();
    GameObject& hand = s.scene().CreateGameObject("hand", &hero.transform());
    GameObject& blade = s.scene().CreateGameObject("blade", &hand.transform());
    auto& bladeBox = blade.AddComponent<BoxCollider2D>();
    s.Step(1);
    EXPECT_EQ(ownBox.attachedRigidbody(), nullptr) << "static until a body comes";
    auto& heroBody = hero.AddComponent<Rigidbody2D>();
    s.Step(1);
    EXPECT_EQ(ownBox.attachedRigidbody(), &heroBody);
    EXPECT_EQ(bladeBox.attachedRigidbody(), &heroBody);
    auto& handBody = hand.AddComponent<Rigidbody2D>();
    s.Step(1);
    EXPECT_EQ(bladeBox.attachedRigidbody(), &handBody) << "the nearer body wins";
    EXPECT_EQ(ownBox.attachedRigidbody(), &heroBody);
    // A disabled body does not count, so the blade falls back to the next one up the hierarchy.
    handBody.SetEnabled(false);
    s.Step(1);
    EXPECT_EQ(bladeBox.attachedRigidbody(), &heroBody);
    // With the hand's body still disabled, no active body is left above either box.
    s.scene().DestroyImmediate(heroBody);
    s.Step(1);
    EXPECT_EQ(ownBox.attachedRigidbody(), nullptr);
    EXPECT_EQ(s.world().CollectDebugShapes().size(), 8u) << "both boxes are static shapes again";
}

TEST(Collider2D, InactiveObjectHasNoShapeUntilActivated) {
    PhysicsScene s;
    GameObject& tile = s.Object("tile", {0.0f, 0.0f});
    tile.AddComponent<BoxCollider2D>();
    tile.SetActive(false);
    s.Step(1);
    EXPECT_TRUE(s.world().CollectDebugShapes().empty());
    tile.SetActive(true);
    s.Step(1);
    EXPECT_EQ(s.world().CollectDebugShapes().size(), 4u);
}

} // namespace
} // namespace engine
