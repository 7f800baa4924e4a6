/*
 * Checks where the camera wants to be for a given hero position, how it travels there, and how its
 * view size is chosen. The first fixture opens the real level and then replaces the camera size
 * and level size with round numbers, so the expected destinations can be worked out by hand. Tests
 * move the hero and question the follower directly, mostly without running frames. The second
 * fixture keeps the level's own values, and the last test needs no level at all.
 */
#include "LevelSceneFixture.h"

#include "engine/render/Camera.h"
#include "game/level/PixelPerfectZoom.h"
#include "game/level/PlayerFollower.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quorvale {
namespace {

using engine::Vec2;
using engine::Vec3;

// A 28 x 28 level seen through a camera of size 5 on a screen of aspect 1.6: half-width 8.
class LevelCamera : public LevelSceneFixture {
protected:
    LevelCamera() : LevelSceneFixture({1600, 1000}) {}

    // The zoom component is destroyed and a frame passes before size 5 is set, so nothing it does
    // in that frame can replace the 5. The level's size is overwritten last, after opening has
    // filled it in.
    void SetUp() override {
        OpenLevel();
        engine::GameObject* object = Find(kCameraObjectName);
        ASSERT_NE(object, nullptr);
        follower_ = object->GetComponent<PlayerFollower>();
        ASSERT_NE(follower_, nullptr);
        app_.scenes().active().Destroy(*object->GetComponent<PixelPerfectZoom>());
        Step();
        object->GetComponent<engine::Camera>()->SetOrthographicSize(5.0f);
        LevelManager::Get()->width = 28;
        LevelManager::Get()->height = 28;
    }
    // Asks at once, without a frame in between, so neither the hero nor the camera moves on its
    // own before the answer.
    Vec3 DestinationFor(Vec2 hero) {
        Hero().transform().SetPosition(hero);
        return follower_->GetDestinationPosition();
    }

    PlayerFollower* follower_ = nullptr;
};

// The view reaches 8 units sideways and 5 up and down. With one unit of margin the centre may
// range over x from 1 + 8 = 9 to 28 - 1 - 8 = 19, and y from 6 to 22. The hero at (2, 2) is
// therefore held at (9, 6), while (9.5, 21.5) lies just inside and passes unchanged.
TEST_F(LevelCamera, StaysOneUnitInsideTheLevel) {
    const struct {
        Vec2 hero;
        Vec2 destination;
    } cases[] = {
        {{2, 2}, {9, 6}}, {{14, 14}, {14, 14}}, {{27, 27}, {19, 22}}, {{9.5f, 21.5f}, {9.5f, 21.5f}}};
    for (const auto& c : cases) {
        const Vec3 destination = DestinationFor(c.hero);
        EXPECT_FLOAT_EQ(destination.x, c.destination.x) << c.hero.x << ", " << c.hero.y;
        EXPECT_FLOAT_EQ(destination.y, c.destination.y) << c.hero.x << ", " << c.hero.y;
    }
}

// The preset changes after the level has opened, so the follower has to heed it at the time of the
// call. With bounds the same hero would give (9, 6).
TEST_F(LevelCamera, FollowsTheHeroExactlyWithoutTheBounds) {
    Features unbounded = Features::RELEASE;
    unbounded.keepCameraWithinLevelBounds = false;
    Features::SetActive(unbounded);
    const Vec3 destination = DestinationFor({2, 2});
    EXPECT_EQ(destination.x, 2.0f);
    EXPECT_EQ(destination.y, 2.0f);
}

TEST_F(LevelCamera, JumpsToTheHeroThenGlidesAShareOfTheWayEachFrame) {
    Hero().transform().SetPosition(Vec2{14, 14});
    follower_->JumpToDestinationPosition();
    EXPECT_EQ(follower_->transform().position().xy(), Vec2(14, 14));
    Hero().transform().SetPosition(Vec2{16, 14});
    // One call covers 18 percent of the remaining gap: from 14 towards 16 that is 0.36, so 14.36.
    const Vec3 next = follower_->CalculateNewPosition();
    EXPECT_NEAR(next.x, 14.0f + 2.0f * 0.18f, 1e-4f);
    EXPECT_NEAR(next.y, 14.0f, 1e-4f);
}

// At width 12 the lower bound is 9 but the upper is 12 - 1 - 8 = 3, so they cross. Raising to the
// lower and then cutting to the upper gives 3 wherever the hero stands; height 8 likewise gives 2.
TEST_F(LevelCamera, OnALevelSmallerThanTheViewTheUpperBoundWins) {
    const struct {
        int width;
        int height;
        Vec2 hero;
        Vec2 destination;
    } cases[] = {{12, 28, {2, 14}, {3, 14}},
                 {12, 28, {11, 14}, {3, 14}},
                 {28, 8, {14, 1}, {14, 2}},
                 {28, 8, {14, 7}, {14, 2}}};
    for (const auto& c : cases) {
        LevelManager::Get()->width = c.width;
        LevelManager::Get()->height = c.height;
        const Vec3 destination = DestinationFor(c.hero);
        EXPECT_FLOAT_EQ(destination.x, c.destination.x) << c.width << " x " << c.height;
        EXPECT_FLOAT_EQ(destination.y, c.destination.y) << c.width << " x " << c.height;
    }
}

// The hero reference is emptied while the follower keeps running for 30 frames, so it must cope
// with having no target.
TEST_F(LevelCamera, HoldsStillWhileTheLevelHasNoHero) {
    const Vec3 before = follower_->transform().position();
    LevelManager::Get()->player = {};
    Step(30);
    EXPECT_EQ(follower_->transform().position(), before);
}

// The level as it opens, with its own camera size and the hero at its spawn.
class LevelCameraAtStart : public LevelSceneFixture {
protected:
    LevelCameraAtStart() : LevelSceneFixture({1600, 1000}) {}
};

// Right after opening the camera already stands at its destination; a glide from elsewhere would
// still show a gap.
TEST_F(LevelCameraAtStart, JumpsOntoItsDestinationWhenTheGameStarts) {
    OpenLevel();
    auto* follower = Find(kCameraObjectName)->GetComponent<PlayerFollower>();
    const Vec3 destination = follower->GetDestinationPosition();
    EXPECT_NEAR(follower->transform().position().x, destination.x, 1e-4f);
    EXPECT_NEAR(follower->transform().position().y, destination.y, 1e-4f);
}

TEST(PixelPerfectZoom, EveryArtPixelCoversAWholeNumberOfScreenPixels) {
    for (const float rows : {720.0f, 768.0f, 1080.0f, 1440.0f, 300.0f}) {
        const float size = PixelPerfectZoom::OrthographicSizeFor(rows);
        // Twice the orthographic size is the visible height in units, so the divisor is the number
        // of art pixels from top to bottom. The limits on size below keep a whole ratio from being
        // reached by extreme zoom.
        const float screenPixelsPerArtPixel = rows / (2.0f * size * PixelPerfectZoom::ART_PIXELS_PER_UNIT);
        EXPECT_FLOAT_EQ(screenPixelsPerArtPixel, std::round(screenPixelsPerArtPixel)) << rows;
        EXPECT_GT(size, 4.0f) << rows;
        EXPECT_LT(size, 7.5f) << rows;
    }
}

} // namespace
} // namespace quorvale
